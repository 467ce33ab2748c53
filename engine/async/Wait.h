#pragma once
// Frame-loop waits for Task coroutines. Each checks its token first, so a cancelled token throws
// OperationCanceled at once; a cancellation while suspended is noticed at the next check (the next
// run of the wait's queue). A wait registered anywhere inside Step, step 1 included, belongs to
// that frame; one registered between frames belongs to the last one.
//  NextFrame      the next frame's update walk, never this frame's.
//  WaitEndOfFrame this frame's end-of-frame walk (the next one when called during it).
//  Delay          never ends in the frame it began; from the next frame on it adds that frame's
//                 float delta at each update walk until the sum reaches `seconds`. Scaled stands
//                 still at scale 0; Unscaled and Realtime add the unscaled delta.
//  WaitUntil      tests the predicate at each update walk, never at the call (code that must
//                 complete at once checks first). Capture a pinned object or Refs, never raw
//                 pointers that may dangle. A predicate that throws ends the wait with its error.
//                 g++ 12 destroys a capturing lambda written inside a co_await expression twice:
//                 name the predicate (or the wait) first, `auto ready = [..] {..};
//                 co_await WaitUntil(ready, token);`.
#include <functional>

#include "engine/async/FrameScheduler.h"

namespace engine {

detail::WaitAwaiter NextFrame(CancellationToken token = {});
detail::WaitAwaiter WaitEndOfFrame(CancellationToken token = {});
detail::WaitAwaiter Delay(float seconds, CancellationToken token = {}, DelayType type = DelayType::Scaled);
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {});

} // namespace engine

#pragma once
// Runs an action after a span of scaled game time unless it is cancelled first, or unless its owner's
// object is destroyed first. The delay never ends in the frame it began and stands still at time
// scale 0; a cancellation is noticed at the next frame's check. Await the task or Forget() it; it
// ends cancelled (the action not called), or faulted when the action throws.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace KestrelFramework::Fw {

class DelayedCall {
public:
    // Cancelled when `owner`'s object is destroyed (for a component: the object it sits on).
    static engine::Task<void> DelayCall(const engine::Component& owner, std::function<void()> action,
                                        float timeSpan);
    static engine::Task<void> DelayCall(const engine::SceneObject& owner, std::function<void()> action,
                                        float timeSpan);
    // An empty action just waits.
    static engine::Task<void> DelayCall(engine::CancellationToken cancellationToken,
                                        std::function<void()> action, float timeSpan);
};

} // namespace KestrelFramework::Fw

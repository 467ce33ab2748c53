#pragma once
// How a looping tween or sequence starts each pass after the first: Restart jumps back to the
// start, Yoyo plays the pass backward (every second pass), Incremental continues from where the
// previous pass ended by the same change (a sequence treats Incremental as Restart).
namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

} // namespace engine

#pragma once
// Drives an Engine from the outside: the real clock (delta capped at 0.1 s) or a fixed 1/60 s
// delta, until quit is requested or the frame budget is spent. The only place that reads the
// wall clock.
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Engine;

struct LoopOptions {
    std::optional<std::int64_t> frames; // quit after this many frames
    bool fixedDelta = false;
    // Called after each frame; answering false ends the loop (a window closed, say).
    std::function<bool()> afterFrame;
};

class AppHost {
public:
    static constexpr float kFixedDelta = 1.0f / 60.0f;
    static constexpr float kMaxDelta = 0.1f;
    // Answers the number of frames run. The last frame of a budget delivers OnApplicationQuit; a quit
    // requested otherwise (or by afterFrame) is delivered in one more frame.
    static std::int64_t Run(Engine& engine, const LoopOptions& options);
};

} // namespace engine

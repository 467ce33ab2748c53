#pragma once
// Drives an Engine from the outside: the real clock (delta capped at 0.1 s) or a fixed 1/60 s
// delta, until quit is requested or the frame budget is spent. The only place that reads the
// wall clock.
//
// A window that goes away stops the game, as a phone stops a backgrounded app: when the attached
// window event source is suspended (minimised, or sent to the background) and the engine has
// delivered OnApplicationPause(true), that frame having run fully, the loop steps no more frames:
// no update, no fixed step, no time passing. It sleeps on the source's events instead, at most
// kSuspendedWaitMilliseconds at a time, until the window is back (the next frame delivers
// OnApplicationPause(false)) or a quit is pending. The first frame after the wait gets a delta of
// kFixedDelta, so the time spent away never reaches the game. Without a source (headless runs) a
// posted pause changes nothing in stepping. A SIGTERM or SIGINT recorded by QuitSignals is taken as
// a quit request before the first frame and after each frame (and during the wait).
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/reactive/Subscription.h"

namespace engine {

class Engine;
class IWindowEventSource;

struct LoopOptions {
    std::optional<std::int64_t> frames; // quit after this many frames
    bool fixedDelta = false;
    // Called after each frame; answering false ends the loop (a window closed, say).
    std::function<bool()> afterFrame;
    // The clock the loop reads; empty: the steady clock. Tests give one to drive the real-clock
    // path without the wall clock; a loop on a given clock is never paced.
    std::function<std::chrono::steady_clock::time_point()> clock;
};

class AppHost {
public:
    static constexpr float kFixedDelta = 1.0f / 60.0f;
    static constexpr float kMaxDelta = 0.1f;
    static constexpr int kSuspendedWaitMilliseconds = 100;
    // Answers the number of frames run. The last frame of a budget delivers OnApplicationQuit; a quit
    // requested otherwise (or by afterFrame) is delivered in one more frame.
    static std::int64_t Run(Engine& engine, const LoopOptions& options);

    // The window event source the loop suspends on; one at a time, the newest attach wins and the
    // subscription detaches it only while it is still the attached one. The caller keeps the
    // source alive while attached. Process-wide, reset through engine::TestReset.
    [[nodiscard]] static Subscription AttachWindowEvents(IWindowEventSource& source);
    static IWindowEventSource* WindowEvents(); // null when none is attached
};

} // namespace engine

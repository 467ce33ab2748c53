#include "engine/platform/AppHost.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/FrameTimings.h"

namespace engine {

std::int64_t AppHost::Run(Engine& engine, const LoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::int64_t frames = 0;
    bool quitAsked = false;
    if (options.frames && *options.frames <= 0) {
        return 0;
    }
    while (!engine.QuitRequested()) {
        // The last frame of the budget delivers the quit notification at its start.
        if (!quitAsked && options.frames && frames + 1 >= *options.frames) {
            engine.RequestQuit();
            quitAsked = true;
        }
        float delta = kFixedDelta;
        const auto frameStart = Clock::now();
        if (!options.fixedDelta) {
            delta = std::min(std::chrono::duration<float>(frameStart - last).count(), kMaxDelta);
            last = frameStart;
        }
        engine.Step(delta);
        ++frames;
        // Stats only: nothing in the frame reads it, so fixed-delta runs stay deterministic.
        FrameTimings::ReportCpuFrameTime(
            std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
        // Pacing belongs to the real clock alone; a fixed-delta run goes as fast as it can.
        if (!options.fixedDelta && FrameTimings::TargetFrameRate() > 0) {
            std::this_thread::sleep_until(
                frameStart + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(1.0 / FrameTimings::TargetFrameRate())));
        }
        if (options.afterFrame && !options.afterFrame() && !quitAsked && !engine.QuitRequested()) {
            engine.RequestQuit();
            quitAsked = true;
        }
    }
    return frames;
}

} // namespace engine

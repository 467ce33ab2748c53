#include "engine/platform/AppHost.h"

#include <algorithm>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FrameTimings.h"
#include "engine/platform/IWindowEventSource.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

namespace {
using Clock = std::chrono::steady_clock;

IWindowEventSource* windowEvents = nullptr;
TestResetEntry resetWindowEvents{"engine::AppHost", [] { windowEvents = nullptr; }};

// Sleeps on the window's events while it is away and the pause has reached the game; answers
// whether it slept. A quit that arrives meanwhile ends the wait so that its frame can run.
// A SIGTERM or SIGINT recorded since the last look becomes a quit request.
void TakeQuitSignal(Engine& engine) {
    if (QuitSignals::TakePending() && !engine.QuitRequested()) {
        engine.RequestQuit();
    }
}

bool WaitWhileAway(Engine& engine) {
    IWindowEventSource* source = windowEvents;
    if (!source || !source->Suspended() || !engine.ApplicationPaused()) {
        return false;
    }
    while ((source = windowEvents) != nullptr && source->Suspended() && !engine.QuitPending()) {
        source->WaitForEvents(AppHost::kSuspendedWaitMilliseconds);
        TakeQuitSignal(engine);
    }
    return true;
}
} // namespace

std::int64_t AppHost::Run(Engine& engine, const LoopOptions& options) {
    const auto now = [&options] { return options.clock ? options.clock() : Clock::now(); };
    auto last = now();
    std::int64_t frames = 0;
    bool quitAsked = false;
    if (options.frames && *options.frames <= 0) {
        return 0;
    }
    TakeQuitSignal(engine);
    while (!engine.QuitRequested()) {
        const bool resumed = WaitWhileAway(engine);
        // The last frame of the budget delivers the quit notification at its start.
        if (!quitAsked && options.frames && frames + 1 >= *options.frames) {
            engine.RequestQuit();
            quitAsked = true;
        }
        float delta = kFixedDelta;
        const auto frameStart = now();
        if (!options.fixedDelta) {
            if (!resumed) {
                delta = std::min(std::chrono::duration<float>(frameStart - last).count(), kMaxDelta);
            }
            last = frameStart;
        }
        engine.Step(delta);
        ++frames;
        // Stats only: nothing in the frame reads it, so fixed-delta runs stay deterministic.
        FrameTimings::ReportCpuFrameTime(
            std::chrono::duration<double, std::milli>(now() - frameStart).count());
        // Pacing belongs to the real clock alone; a fixed-delta run goes as fast as it can.
        if (!options.fixedDelta && !options.clock && FrameTimings::TargetFrameRate() > 0) {
            std::this_thread::sleep_until(
                frameStart + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(1.0 / FrameTimings::TargetFrameRate())));
        }
        if (options.afterFrame && !options.afterFrame() && !quitAsked && !engine.QuitRequested()) {
            engine.RequestQuit();
            quitAsked = true;
        }
        TakeQuitSignal(engine);
    }
    return frames;
}

Subscription AppHost::AttachWindowEvents(IWindowEventSource& source) {
    windowEvents = &source;
    return Subscription([&source] {
        if (windowEvents == &source) {
            windowEvents = nullptr;
        }
    });
}

IWindowEventSource* AppHost::WindowEvents() {
    return windowEvents;
}

} // namespace engine

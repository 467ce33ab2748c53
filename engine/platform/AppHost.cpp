#include "engine/platform/AppHost.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"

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
        if (!options.fixedDelta) {
            const auto now = Clock::now();
            delta = std::min(std::chrono::duration<float>(now - last).count(), kMaxDelta);
            last = now;
        }
        engine.Step(delta);
        ++frames;
        if (options.afterFrame && !options.afterFrame() && !quitAsked && !engine.QuitRequested()) {
            engine.RequestQuit();
            quitAsked = true;
        }
    }
    return frames;
}

} // namespace engine

#include "game/time/CountdownTimer.h"

#include <algorithm>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"

namespace Orrin::Game {

namespace {
// Shorter than any frame: the wait is only there to land each step on the next frame's update, and
// measuring it in scaled time makes a time scale of 0 hold every timer, whatever its delta source.
constexpr float StepWait = 0.001f;
} // namespace

CountdownTimer::CountdownTimer(ProgressCallback onProgress, CompleteCallback onComplete,
                               DeltaTimeSource deltaTimeFunc)
    : state_(std::make_shared<State>()) {
    state_->onProgress = std::move(onProgress);
    state_->onComplete = std::move(onComplete);
    state_->deltaTimeFunc = std::move(deltaTimeFunc);
}

CountdownTimer CountdownTimer::StartNew(float duration, engine::CancellationToken ct,
                                        ProgressCallback onProgress, CompleteCallback onComplete,
                                        DeltaTimeSource deltaTimeFunc) {
    CountdownTimer timer(std::move(onProgress), std::move(onComplete), deltaTimeFunc);
    timer.Begin(duration, std::move(deltaTimeFunc), std::move(ct));
    return timer;
}

CountdownTimer CountdownTimer::StartNew(float duration, engine::CancellationToken ct,
                                        CompleteCallback onComplete, DeltaTimeSource deltaTimeFunc) {
    return StartNew(duration, std::move(ct), ProgressCallback{}, std::move(onComplete),
                    std::move(deltaTimeFunc));
}

void CountdownTimer::Begin(float duration, DeltaTimeSource deltaTimeFunc, engine::CancellationToken ct) {
    state_->running = true;
    // Forget: a cancellation ends the loop quietly; a throwing callback is logged once as unobserved.
    RunAsync(state_, duration, std::move(deltaTimeFunc), std::move(ct)).Forget();
}

engine::Task<void> CountdownTimer::RunAsync(std::shared_ptr<State> state, float duration,
                                            DeltaTimeSource deltaTimeFunc, engine::CancellationToken ct) {
    state->remaining = duration;
    state->deltaTimeFunc = std::move(deltaTimeFunc);
    while (true) {
        co_await engine::Delay(StepWait, ct, engine::DelayType::Scaled);
        const float delta = state->deltaTimeFunc ? state->deltaTimeFunc() : engine::Time::DeltaTime();
        // A duration of 0 or less (or NaN) has nothing to divide by: it is done on its first step.
        const bool timed = duration > 0.0f;
        state->remaining = timed ? std::max(state->remaining - delta, 0.0f) : 0.0f;
        if (ct.IsCancellationRequested()) {
            co_return;
        }
        if (state->onProgress) {
            state->onProgress(timed ? 1.0f - state->remaining / duration : 1.0f);
        }
        if (state->remaining > 0.0f) {
            continue;
        }
        state->running = false;
        if (state->onComplete) {
            state->onComplete();
        }
        co_return;
    }
}

} // namespace Orrin::Game

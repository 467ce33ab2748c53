#pragma once
// Counts a duration down once a frame and reports its progress (a rate from 0 to 1) after every step
// and its completion once; timed view animations interpolate with the rate. A step waits for the next
// frame of scaled game time (none pass while the time scale is 0), then subtracts the delta of the
// optional source, else the engine's scaled frame delta. Cancelling the token ends it silently
// (IsRunning stays true). A handle: copies share one timer, and a running loop keeps it alive.
#include <functional>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Orrin::Game {

class CountdownTimer {
public:
    using ProgressCallback = std::function<void(float rate)>;
    using CompleteCallback = std::function<void()>;
    using DeltaTimeSource = std::function<float()>;

    explicit CountdownTimer(ProgressCallback onProgress = {}, CompleteCallback onComplete = {},
                            DeltaTimeSource deltaTimeFunc = {});

    // A timer already running when it is returned, so a caller may wait for !IsRunning() at once.
    static CountdownTimer StartNew(float duration, engine::CancellationToken ct, ProgressCallback onProgress,
                                   CompleteCallback onComplete, DeltaTimeSource deltaTimeFunc = {});
    static CountdownTimer StartNew(float duration, engine::CancellationToken ct, CompleteCallback onComplete,
                                   DeltaTimeSource deltaTimeFunc = {});

    // Starts a loop on this timer; a second Begin while one runs starts a second loop on the same
    // remaining time.
    void Begin(float duration, DeltaTimeSource deltaTimeFunc, engine::CancellationToken ct);

    bool IsRunning() const { return state_->running; }
    // A running loop goes on from `seconds` at its next step.
    void SetRemaining(float seconds) { state_->remaining = seconds; }

private:
    struct State {
        bool running = false;
        float remaining = 0.0f;
        DeltaTimeSource deltaTimeFunc;
        ProgressCallback onProgress;
        CompleteCallback onComplete;
    };

    static engine::Task<void> RunAsync(std::shared_ptr<State> state, float duration,
                                       DeltaTimeSource deltaTimeFunc, engine::CancellationToken ct);

    std::shared_ptr<State> state_;
};

} // namespace Orrin::Game

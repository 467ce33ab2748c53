#pragma once
// One pausable clock of the battle, laid over GameTime: DeltaTime is the game's scaled frame delta,
// stopped while any pause request is outstanding. Pause requests are counted, so two owners can hold
// the clock independently; a withdrawal on a running clock banks nothing. The shared instances live
// in BattleClocks; a clock made directly belongs to its maker. Main thread only.
#include <functional>

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {

class BattleClock {
public:
    BattleClock() = default;
    BattleClock(const BattleClock&) = delete;
    BattleClock& operator=(const BattleClock&) = delete;

    // Adds (true) or withdraws (false) one pause request. When the paused state flips, the
    // PausedChanged handlers run inside this call, after the count and the scale have changed.
    void SetPaused(bool paused);
    // Back to running with no requests, silently: no PausedChanged, SpeedMultiplier kept.
    void Reset();
    void SetSpeedMultiplier(float value) { speedMultiplier_ = value; }

    // GameTime's scaled delta x Scale x SpeedMultiplier: 0 while paused or while the engine's time
    // scale is 0.
    float DeltaTime() const;
    // The engine's unscaled frame delta; ignores pauses, the multiplier and the battle speed.
    float UnscaledDeltaTime() const;

    int PauseCount() const { return pauseCount_; }
    float Scale() const { return scale_; }
    float SpeedMultiplier() const { return speedMultiplier_; }
    bool IsPaused() const { return pauseCount_ > 0; }

    // The handler receives the new paused state each time it flips; handlers run in the order they
    // were added. The returned subscription removes the handler when it ends.
    [[nodiscard]] engine::Subscription OnPausedChanged(std::function<void(bool)> handler) {
        return pausedChanged_.Add(std::move(handler));
    }

private:
    float scale_ = 1.0f;
    float speedMultiplier_ = 1.0f;
    int pauseCount_ = 0;
    engine::Callback<bool> pausedChanged_;
};

} // namespace Orrin::Game::Quillon::Battle

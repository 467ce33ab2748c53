/*
 * Turns a count of pause requests into a scale of 0 or 1 that multiplies GameTime's delta.
 */
#include "game/battle/flow/clock/BattleClock.h"

#include <algorithm>

#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

void BattleClock::SetPaused(bool paused) {
    // Two owners pausing make the count 2, so the first withdrawal leaves 1 and the clock stays
    // stopped. A withdrawal at 0 gives -1, which is stored as 0.
    const int newCount = pauseCount_ + (paused ? 1 : -1);
    const bool wasPaused = pauseCount_ > 0;
    const bool isPaused = newCount > 0;
    pauseCount_ = std::max(newCount, 0);
    scale_ = isPaused ? 0.0f : 1.0f;
    if (wasPaused != isPaused) {
        // Only a flip reaches the handlers, and then `paused` is the new state.
        pausedChanged_.Invoke(paused);
    }
}

void BattleClock::Reset() {
    pauseCount_ = 0;
    scale_ = 1.0f;
}

float BattleClock::DeltaTime() const {
    return GameTime::DeltaTime() * scale_ * speedMultiplier_;
}

float BattleClock::UnscaledDeltaTime() const {
    return GameTime::UnscaledDeltaTime();
}

} // namespace Orrin::Game::Quillon::Battle

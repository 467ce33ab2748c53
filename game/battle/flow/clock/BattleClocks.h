#pragma once
// The battle's two shared clocks: UnitClock moves the battlefield (enemies, attacks, coins,
// background), DeckClock the deck cycle (dispatch timer, card moves, belt conveyor). Each is made
// on first use and lives for the rest of the process, so its pauses outlive a scene until
// ResetAll; references may be kept. Main thread only.
#include "game/battle/flow/clock/BattleClock.h"

namespace Orrin::Game::Quillon::Battle {

class BattleClocks {
public:
    BattleClocks() = delete;

    static BattleClock& UnitClock();
    static BattleClock& DeckClock();
    // Reset() on UnitClock, then on DeckClock: both run again, and no PausedChanged is raised.
    static void ResetAll();
};

} // namespace Orrin::Game::Quillon::Battle

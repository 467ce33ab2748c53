/*
 * Keeps each clock in a function-local static, so repeated calls of one accessor answer the same
 * object.
 */
#include "game/battle/flow/clock/BattleClocks.h"

namespace Orrin::Game::Quillon::Battle {

BattleClock& BattleClocks::UnitClock() {
    static BattleClock clock;
    return clock;
}

BattleClock& BattleClocks::DeckClock() {
    static BattleClock clock;
    return clock;
}

void BattleClocks::ResetAll() {
    UnitClock().Reset();
    DeckClock().Reset();
}

} // namespace Orrin::Game::Quillon::Battle

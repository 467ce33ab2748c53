/*
 * Keeps each upgrade's level within its maximum as it is stored beside its value, and turns a
 * level-up request into the level to reach. The maximums are plain numbers read at each set, so
 * they have to be in place before the levels.
 */
#include "game/battle/flow/status/PlayerStatusState.h"

#include <algorithm>

namespace Orrin::Game::Quillon::Battle {

namespace {
// Into 1..max; with no rows (max 0 or less) every level, whatever its sign, becomes 0.
int ClampLevel(int level, int maxLevel) {
    if (maxLevel <= 0) {
        return 0;
    }
    // std::clamp needs a low bound no higher than the high one, which the check above ensures.
    // With a maximum of 5, level 0 becomes 1 and level 9 becomes 5.
    return std::clamp(level, 1, maxLevel);
}
} // namespace

void PlayerStatusState::SetMaxLevels(int maxHpLevel, int maxDeckLevel, int maxCarryOverLevel) {
    // Levels already held are not clamped again; new bounds count from the next set.
    maxHpLevel_ = maxHpLevel;
    maxDeckLevel_ = maxDeckLevel;
    maxCarryOverLevel_ = maxCarryOverLevel;
}

void PlayerStatusState::SetHp(int level, int hpValue) {
    hpLevel_.SetValue(ClampLevel(level, maxHpLevel_));
    hpValue_.SetValue(hpValue);
}

void PlayerStatusState::SetDeck(int level, float deckPower) {
    deckLevel_.SetValue(ClampLevel(level, maxDeckLevel_));
    deckPower_.SetValue(deckPower);
}

void PlayerStatusState::SetCarryOver(int level, int count) {
    carryOverLevel_.SetValue(ClampLevel(level, maxCarryOverLevel_));
    carryOverCount_.SetValue(count);
}

int PlayerStatusState::GetNextLevel(PlayerStatusType type) const {
    switch (type) {
    case PlayerStatusType::Hp:
        return hpLevel_.Value() + 1;
    case PlayerStatusType::Deck:
        return deckLevel_.Value() + 1;
    case PlayerStatusType::CarryOver:
        return carryOverLevel_.Value() + 1;
    default:
        return -1;
    }
}

void PlayerStatusState::NotifyLevelUp(PlayerStatusType type) {
    levelUp_.OnNext(LevelUpRequest{type, GetNextLevel(type)});
}

void PlayerStatusState::Dispose() {
    hpLevel_.Dispose();
    deckLevel_.Dispose();
    carryOverLevel_.Dispose();
    hpValue_.Dispose();
    deckPower_.Dispose();
    carryOverCount_.Dispose();
    levelUp_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

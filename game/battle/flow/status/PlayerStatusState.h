#pragma once
// The player's three upgrade levels and the value each level's master row gives (HP bonus, deck
// power, cards kept at a game over), plus the stream of level-up requests. A level is the ID of its
// master row, kept within 1..maximum (0 while the maximum is 0). One per battle scope: the battle
// flow fills it at start-up, the level-up menu asks for level-ups and applies them. Dispose
// (idempotent) completes the six properties and the stream.
#include <utility>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerStatusState {
public:
    // (type, level to reach).
    using LevelUpRequest = std::pair<PlayerStatusType, int>;

    PlayerStatusState() = default;
    PlayerStatusState(const PlayerStatusState&) = delete;
    PlayerStatusState& operator=(const PlayerStatusState&) = delete;

    // The upper bounds of the three levels: the row counts of their masters. Set them before the
    // levels; a level set while its maximum is 0 becomes 0.
    void SetMaxLevels(int maxHpLevel, int maxDeckLevel, int maxCarryOverLevel);
    int MaxHpLevel() const { return maxHpLevel_; }
    int MaxDeckLevel() const { return maxDeckLevel_; }
    int MaxCarryOverLevel() const { return maxCarryOverLevel_; }

    // Each sets the clamped level first, then the value, stored as given.
    void SetHp(int level, int hpValue);
    void SetDeck(int level, float deckPower);
    void SetCarryOver(int level, int count);

    engine::ReactiveProperty<int>& HpLevel() { return hpLevel_; }
    engine::ReactiveProperty<int>& DeckLevel() { return deckLevel_; }
    engine::ReactiveProperty<int>& CarryOverLevel() { return carryOverLevel_; }
    engine::ReactiveProperty<int>& HpValue() { return hpValue_; }
    engine::ReactiveProperty<float>& DeckPower() { return deckPower_; }
    engine::ReactiveProperty<int>& CarryOverCount() { return carryOverCount_; }

    // The type's level + 1, even at the top level (the menu stops a level-up past the last row);
    // -1 for a value outside the three types.
    int GetNextLevel(PlayerStatusType type) const;
    // Emits (type, GetNextLevel(type)) to the subscribers in subscription order; no level changes
    // here, a subscriber applies it.
    void NotifyLevelUp(PlayerStatusType type);
    const engine::Subject<LevelUpRequest>& LevelUp() const { return levelUp_; }

    void Dispose();

private:
    engine::ReactiveProperty<int> hpLevel_{0};
    engine::ReactiveProperty<int> deckLevel_{0};
    engine::ReactiveProperty<int> carryOverLevel_{0};
    engine::ReactiveProperty<int> hpValue_{0};
    engine::ReactiveProperty<float> deckPower_{0.0f};
    engine::ReactiveProperty<int> carryOverCount_{0};
    int maxHpLevel_ = 0;
    int maxDeckLevel_ = 0;
    int maxCarryOverLevel_ = 0;
    engine::Subject<LevelUpRequest> levelUp_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// One battle card's model: which card it is, where it lies in the deck pile, and where it stands on
// its road (Phase). Made by BattleCardFactory and shared by the card's child scope and the battle
// flow, which sets the dispatch, return and new-card phases and rewrites Index and MaxCardCount
// when it reorders the pile. The card's presenter disposes it (idempotent), completing its streams.
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/flow/card/BattleCardPhase.h"

namespace Orrin::Game::Quillon::Battle {

class BattleCardState {
public:
    // The offset between two stacked cards of a pile, in the pile locator's local units.
    static constexpr engine::Vector3 SlotOffset{1.0f, 1.5f, 0.0f};

    BattleCardState(int cardId, int level, int levelUpCardId)
        : cardId_(cardId), level_(level), levelUpCardId_(levelUpCardId) {}

    int CardId() const { return cardId_; }
    int Level() const { return level_; }
    int LevelUpCardId() const { return levelUpCardId_; }
    // The pile position (0 = bottom) and the deck size the graveyard stacking counts from.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    int MaxCardCount() const { return maxCardCount_; }
    void SetMaxCardCount(int count) { maxCardCount_ = count; }

    // SlotOffset x Index from the bottom; SlotOffset x (MaxCardCount - Index) counted from the top,
    // so the graveyard pile stacks in reverse pile order.
    engine::Vector3 GetSlotOffset(bool fromTop) const;

    // Starts at InDeck; a subscriber gets the current phase at once, then every change.
    engine::ReactiveProperty<BattleCardPhase>& Phase() { return phase_; }
    const engine::ReactiveProperty<BattleCardPhase>& Phase() const { return phase_; }
    // Emits CardId each time the card activates, after Phase has become Activate.
    const engine::Subject<int>& Activated() const { return activated_; }

    void Activate();
    void SendToGraveyard();
    void Dispose();
    bool IsDisposed() const { return activated_.IsDisposed(); }

private:
    int cardId_;
    int level_;
    int levelUpCardId_;
    int index_ = 0;
    int maxCardCount_ = 0;
    engine::ReactiveProperty<BattleCardPhase> phase_{BattleCardPhase::InDeck};
    engine::Subject<int> activated_;
};

} // namespace Orrin::Game::Quillon::Battle

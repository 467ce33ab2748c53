/*
 * Converts pile positions to offsets and advances the phase: with 10 cards, index 2 counts 8 slots
 * from the top and gives (8, 12, 0).
 */
#include "game/battle/flow/card/BattleCardState.h"

namespace Orrin::Game::Quillon::Battle {

engine::Vector3 BattleCardState::GetSlotOffset(bool fromTop) const {
    const int slots = fromTop ? maxCardCount_ - index_ : index_;
    return SlotOffset * static_cast<float>(slots);
}

void BattleCardState::Activate() {
    phase_.SetValue(BattleCardPhase::Activate);
    activated_.OnNext(cardId_);
}

void BattleCardState::SendToGraveyard() {
    phase_.SetValue(BattleCardPhase::Graveyard);
}

void BattleCardState::Dispose() {
    phase_.Dispose();
    activated_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

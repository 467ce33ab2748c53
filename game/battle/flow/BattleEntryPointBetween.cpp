#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/units/player/PlayerState.h"

namespace Orrin::Game::Quillon::Battle {

// The card offer comes with the pickup popup; until then the run waits in CardPickup.
void BattleEntryPoint::OnCardPickup() {}

// Only a picked card waits to join the deck, and nothing is picked until the popup exists.
void BattleEntryPoint::InsertPendingCard() {}

void BattleEntryPoint::OnPicked(const CardPickupState::PickedCard&) {}

// The built wave is walked to; the progress save joins it with the pickup.
void BattleEntryPoint::OnWaveBuilt() {
    if (!IsPhase(BattlePhase::WaveRebuild)) {
        return;
    }
    UpdateBattleTitle();
    phaseState_.StartWaveMoving();
}

// The merge card list comes with its window; until then the run waits in CardMerge.
void BattleEntryPoint::OnCardMerge() {}

void BattleEntryPoint::OnMergeCardListModeChanged(MergeCardListMode) {}

void BattleEntryPoint::OnNextStage() {}

// The level-up menu has applied the new level before this runs, so HpValue is already the new one.
void BattleEntryPoint::OnLevelUp(PlayerStatusType type) {
    if (type != PlayerStatusType::Hp || !_playerState) {
        return;
    }
    _playerState->SetMaxHp(basePlayerHp_ + playerStatusState_->HpValue().Value());
}

} // namespace Orrin::Game::Quillon::Battle

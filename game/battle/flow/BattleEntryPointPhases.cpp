/*
 * Reacts to changes of the battle phase, the deck and the cards, and so moves the battle from one
 * step to the next. OnPhaseChanged starts the work of a phase; that work, or a menu it waits for,
 * asks phaseState_ for the next one. During a fight Tick runs the deck, which sends cards out
 * through DispatchCard; the cards report back through OnCardPhaseChanged, and once all are in the
 * graveyard OnDeckStatusChanged starts ReturnCardsToDeckAsync. These paths share the clocks,
 * _cardStates and returningCards_, so a wait in one can overlap a phase change from another.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"
#include "game/ui/ListUtil.h"

namespace Orrin::Game::Quillon::Battle {

void BattleEntryPoint::OnPhaseChanged(BattlePhase phase) {
    switch (phase) {
    case BattlePhase::BattlePrepare:
        BattleClocks::UnitClock().Reset();
        BattleClocks::DeckClock().Reset();
        if (phaseState_.IsFirstWave()) {
            // The run's first wave waits here until the level-up menu closes.
            if (saveDataManager_->Battle().GameOverCount() <= 0) {
                // With no game over on record the menu offers just the start button; from one game
                // over on, the full menu opens. Either way the walk starts in
                // OnLevelUpMenuModeChanged when the menu hides.
                levelUpMenuState_->ShowStartButtonOnly();
            } else {
                levelUpMenuState_->Show();
            }
        } else {
            phaseState_.StartWaveMoving();
        }
        break;
    case BattlePhase::WaveMoving:
        WaveMovingAsync(_cancellation.Token()).Forget();
        break;
    case BattlePhase::Battling:
        // The deck clock is released here only if the pickup is what holds it, so a pause set for
        // another reason stays in place. The flag is dropped along with it, so one hold is
        // released once.
        if (pickupHoldsDeckClock_) {
            pickupHoldsDeckClock_ = false;
            BattleClocks::DeckClock().SetPaused(false);
        }
        if (deckState_.DispatchTimer() <= 0.0f) {
            deckState_.SetDispatchTimer(deckState_.Settings().NextCardInterval);
        }
        for (const std::shared_ptr<EnemyState>& enemy : _enemyStates) {
            if (enemy && !enemy->IsDisposed() && !enemy->IsDead()) {
                enemy->SetPhase(EnemyPhase::Move);
            }
        }
        // While the cards fly back the deck stays as the return left it; the first card sent
        // after it makes the deck run.
        if (!returningCards_ && deckState_.Status().Value() != DeckStatus::AllInGraveyard) {
            deckState_.Status().SetValue(DeckStatus::Running);
        }
        // A wave that was cleared before the fight (or had nothing to build) ends now.
        EndWaveIfCleared();
        break;
    case BattlePhase::WaveEnd:
        _deadEnemyCount = 0;
        phaseState_.StartCardPickup();
        break;
    case BattlePhase::CardPickup:
        OnCardPickup();
        break;
    case BattlePhase::WaveRebuild: {
        const int worldId = phaseState_.WorldId();
        const int stageId = phaseState_.StageId();
        const int waveNo = phaseState_.WaveNo();
        BuildWaveAsync(worldId, stageId, waveNo, true, _cancellation.Token()).Forget();
        break;
    }
    case BattlePhase::StageClear:
        phaseState_.StartCardMerge();
        break;
    case BattlePhase::CardMerge:
        OnCardMerge();
        break;
    case BattlePhase::NextStage:
        OnNextStage();
        break;
    case BattlePhase::GameOver:
        OnGameOver();
        break;
    case BattlePhase::Initializing:
    case BattlePhase::Count:
        break;
    }
}

engine::Task<void> BattleEntryPoint::WaveMovingAsync(engine::CancellationToken ct) {
    SoundUtility::Play(SoundEffectId::SE_Walk, false, SoundChannel::SE);
    if (_playerState) {
        _playerState->PlayWalk();
    }
    battleBgState_->StartScroll();
    co_await engine::Delay(WaveMovingTime, ct, engine::DelayType::Scaled);
    // A game over during the walk keeps the phase; the player keeps its pose too.
    if (!IsPhase(BattlePhase::WaveMoving)) {
        co_return;
    }
    if (_playerState) {
        _playerState->PlayIdle();
    }
    phaseState_.StartBattle();
}

void BattleEntryPoint::OnDeckStatusChanged(DeckStatus status) {
    switch (status) {
    case DeckStatus::AllInGraveyard:
        ReturnCardsToDeckAsync(_cancellation.Token()).Forget();
        break;
    case DeckStatus::AllInDeck:
        // Only a used-up timer is refilled, so a wait still running is neither cut short nor
        // extended when the last card arrives.
        if (deckState_.DispatchTimer() <= 0.0f) {
            deckState_.SetDispatchTimer(AllInDeckDispatchDelay);
        }
        break;
    default:
        break;
    }
}

void BattleEntryPoint::Tick() {
    if (!phaseState_.IsBattling()) {
        return;
    }
    deckState_.Tick(
        BattleClocks::DeckClock().DeltaTime(), [this] { InsertPendingCard(); },
        [this](int index) { DispatchCard(index); });
}

void BattleEntryPoint::DispatchCard(int index) {
    // The index is a position in _cardStates as last shuffled, not a card ID. With five cards, 0
    // to 4 are accepted, while -1 and 5 are logged and dropped.
    if (index < 0 || static_cast<std::size_t>(index) >= _cardStates.size()) {
        engine::Log::Error("the deck sent card " + std::to_string(index) + " of " +
                           std::to_string(_cardStates.size()) + "; nothing leaves");
        return;
    }
    _cardStates[static_cast<std::size_t>(index)]->Phase().SetValue(BattleCardPhase::LaneMoving);
}

// Keeps the deck's count in step with the cards. A card told to return is in ReturnDeck and
// changes nothing here; the deck counts it once it reaches InDeck.
void BattleEntryPoint::OnCardPhaseChanged(BattleCardPhase phase) {
    switch (phase) {
    case BattleCardPhase::Graveyard:
        deckState_.AddToGraveyard();
        break;
    case BattleCardPhase::InDeck:
        deckState_.ReturnOneToDeck();
        break;
    default:
        break;
    }
}

engine::Task<void> BattleEntryPoint::ReturnCardsToDeckAsync(engine::CancellationToken ct) {
    // Set before the first wait, so a fight that starts while cards are still being sent back
    // finds it and leaves the deck status alone.
    returningCards_ = true;
    BattleClocks::UnitClock().SetPaused(true);
    ListUtil::Shuffle(_cardStates);
    // The walk goes over the order just dealt: a card inserted meanwhile is in the pile already
    // and is neither returned nor makes the walk skip or repeat a card.
    const std::vector<std::shared_ptr<BattleCardState>> order = _cardStates;
    for (std::size_t position = 0; position < order.size(); ++position) {
        // The wait comes before each card, the first included: three cards at an interval of 0.2
        // are sent at about 0.2, 0.4 and 0.6. With no cards the loop ends at once.
        co_await engine::Delay(deckState_.Settings().ToDeckNextCardInterval, ct, engine::DelayType::Scaled);
        const std::shared_ptr<BattleCardState>& card = order[position];
        // The index goes in before the phase, so whoever reacts to ReturnDeck reads the card's new
        // place in the pile.
        card->SetIndex(static_cast<int>(position));
        card->Phase().SetValue(BattleCardPhase::ReturnDeck);
    }
    BattleClocks::UnitClock().SetPaused(false);
    returningCards_ = false;
}

void BattleEntryPoint::OnLevelUpMenuModeChanged(LevelUpMenuDisplayMode mode) {
    // Only the wait of the first wave goes on from here; a late close changes nothing.
    if (mode == LevelUpMenuDisplayMode::Hide && IsPhase(BattlePhase::BattlePrepare)) {
        phaseState_.StartWaveMoving();
    }
}

} // namespace Orrin::Game::Quillon::Battle

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/app/ApplicationManager.h"
#include "game/app/EventLogManager.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleLocators.h"
#include "game/battle/flow/card/IBattleCardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/master/CardData.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/ListUtil.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// How many cards the pickup offers, and the level they are drawn from.
constexpr std::size_t OfferedCardCount = 3;
constexpr int OfferedCardLevel = 1;

// A living player is saved with at least 1 HP, rounded up, so that a resumed run never starts
// alive at 0; a dead one is saved as it fell.
int SavedHp(float hp) {
    if (hp <= 0.0f) {
        return static_cast<int>(hp);
    }
    return std::max(1, static_cast<int>(std::ceil(hp)));
}

} // namespace

void BattleEntryPoint::OnCardPickup() {
    InsertPendingCard();
    CardData::List cards = CardData::FindAllByLevel(OfferedCardLevel);
    ListUtil::Shuffle(cards);
    std::vector<int> ids;
    for (std::size_t i = 0; i < cards.size() && i < OfferedCardCount; ++i) {
        ids.push_back(cards[i]->ID());
    }
    if (ids.empty()) {
        // Nothing to pick: the next wave comes at once, the deck clock untouched.
        engine::Log::Error("the card pickup has no level-1 card to offer; the next wave is built at once");
        phaseState_.StartWaveRebuild();
        return;
    }
    // Two pauses: the picked card's arrival gives one back, the next fight the other.
    BattleClocks::DeckClock().SetPaused(true);
    BattleClocks::DeckClock().SetPaused(true);
    pickupHoldsDeckClock_ = true;
    cardPickupState_->Show(std::move(ids));
}

void BattleEntryPoint::OnPicked(const CardPickupState::PickedCard& picked) {
    AddPickedCardAsync(picked, _cancellation.Token()).Forget();
}

engine::Task<void> BattleEntryPoint::AddPickedCardAsync(CardPickupState::PickedCard picked,
                                                        engine::CancellationToken ct) {
    std::shared_ptr<const CardData> data = CardData::FindById(picked.CardId);
    if (!data) {
        // The run goes on without the card rather than waiting in the pickup for good.
        engine::Log::Error(fmt::format(
            "the picked card {} is not in the card list; the next wave comes without it", picked.CardId));
        OnPickedCardStay();
        co_return;
    }
    BattleLocators locators;
    locators.Deck = mainCanvas_.GetLocator(LocatorType::CardDeck);
    locators.LaneStart = mainCanvas_.GetLocator(LocatorType::CardLaneStart);
    locators.LaneEnd = mainCanvas_.GetLocator(LocatorType::CardLaneEnd);
    locators.Activate = mainCanvas_.GetLocator(LocatorType::CardActivate);
    locators.Graveyard = mainCanvas_.GetLocator(LocatorType::CardGraveyard);
    locators.NewCard = mainCanvas_.GetLocator(LocatorType::NewCard);
    auto param = BattleCardInitParam::ForPicked(std::move(data), deckState_.InDeckCount().Value(), true,
                                                locators, picked.Position, picked.Scale);
    // A failed card is logged and the run goes on without it, as with an unknown id.
    std::string failure;
    std::shared_ptr<BattleCardState> card;
    try {
        auto created = battleCardFactory_.Create(std::move(param), ct);
        card = co_await std::move(created);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!card) {
        engine::Log::Error(fmt::format("the picked card {} could not be made ({}); the next wave comes "
                                       "without it",
                                       picked.CardId, failure.empty() ? "no card" : failure));
        OnPickedCardStay();
        co_return;
    }
    WatchCard(card);
    _pendingNewCard = card;
    card->Phase().SetValue(BattleCardPhase::NewCardGet);
    _disposables.Add(
        card->Phase()
            .AsObservable()
            .Where([](const BattleCardPhase& phase) { return phase == BattleCardPhase::NewCardStay; })
            .Subscribe([this](BattleCardPhase) { OnPickedCardStay(); }));
}

void BattleEntryPoint::OnPickedCardStay() {
    if (deckState_.DispatchTimer() <= 0.0f) {
        deckState_.SetDispatchTimer(deckState_.Settings().NextCardInterval);
    }
    // A game over while the card flew stays: nothing builds the next wave then.
    if (IsPhase(BattlePhase::CardPickup)) {
        phaseState_.StartWaveRebuild();
    }
    BattleClocks::DeckClock().SetPaused(false);
}

void BattleEntryPoint::InsertPendingCard() {
    if (!_pendingNewCard) {
        return;
    }
    const int size = static_cast<int>(_cardStates.size());
    const int position = std::clamp(deckState_.InDeckCount().Value(), 0, size);
    _cardStates.insert(_cardStates.begin() + position, _pendingNewCard);
    const int count = size + 1;
    _pendingNewCard->SetIndex(position);
    _pendingNewCard->SetMaxCardCount(count);
    deckState_.AddCards(1);
    std::vector<int> ids;
    ids.reserve(_cardStates.size());
    for (const std::shared_ptr<BattleCardState>& card : _cardStates) {
        ids.push_back(card->CardId());
    }
    readCardListState_->SetCardIds(std::move(ids));
    // The cards above the new one keep their places in the graveyard pile: MaxCardCount - Index
    // is what it was.
    for (int i = position + 1; i < count; ++i) {
        BattleCardState& card = *_cardStates[static_cast<std::size_t>(i)];
        card.SetMaxCardCount(count);
        card.SetIndex(card.Index() + 1);
    }
    _pendingNewCard.reset();
}

// The built wave is saved, then walked to.
void BattleEntryPoint::OnWaveBuilt() {
    if (!IsPhase(BattlePhase::WaveRebuild)) {
        return;
    }
    SaveWaveProgress();
    UpdateBattleTitle();
    phaseState_.StartWaveMoving();
}

void BattleEntryPoint::SaveRunState() {
    SaveDataManager& save = *saveDataManager_;
    save.Common().SetOwnMoney(moneyBoxState_->Money().Value());
    if (_playerState) {
        save.Player().SetCurrentHp(SavedHp(_playerState->Hp().Value()));
    }
    save.Player().SetHpLevel(playerStatusState_->HpLevel().Value());
    save.Player().SetDeckLevel(playerStatusState_->DeckLevel().Value());
    save.Player().SetCarryOverLevel(playerStatusState_->CarryOverLevel().Value());
    const BattleSaveData& battle = save.Battle();
    save.Record().UpdateHighest(battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo());
}

// The deck is not written here: a resumed run plays the deck of the last stage clear.
void BattleEntryPoint::SaveWaveProgress() {
    BattleSaveData& battle = saveDataManager_->Battle();
    battle.AdvanceWave();
    engine::Log::Info(fmt::format("the battle saves its progress: world {} stage {} wave {}",
                                  battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo()));
    SaveRunState();
    saveDataManager_->Save();
}

void BattleEntryPoint::OnCardMerge() {
    InsertPendingCard();
    std::vector<int> ids;
    ids.reserve(_cardStates.size());
    for (const std::shared_ptr<BattleCardState>& card : _cardStates) {
        ids.push_back(card->CardId());
    }
    BattleClocks::DeckClock().SetPaused(true);
    mergeCardListState_->Show(ids);
    readCardListState_->SetCardIds(std::move(ids));
}

void BattleEntryPoint::OnMergeCardListModeChanged(MergeCardListMode mode) {
    if (mode != MergeCardListMode::Hide || disposed_) {
        return;
    }
    if (phaseState_.IsGameOver()) {
        OnGameOverMergeClosed();
        return;
    }
    // Only the merge of a cleared stage leads on; a late close changes nothing.
    if (IsPhase(BattlePhase::CardMerge)) {
        phaseState_.StartNextStage();
    }
}

void BattleEntryPoint::OnNextStage() {
    SaveStageClear();
    ApplicationManager* root = ApplicationManager::IsInitialized() ? ApplicationManager::Instance() : nullptr;
    if (root == nullptr) {
        engine::Log::Error(
            "the stage is cleared but the application root is gone; the next stage is not loaded");
        return;
    }
    // The load replaces this scene, which ends the battle scope and this flow with it.
    root->LoadScene(std::string(BattleScene::SceneName)).Forget();
}

void BattleEntryPoint::SaveStageClear() {
    BattleSaveData& battle = saveDataManager_->Battle();
    battle.AdvanceStage();
    engine::Log::Info(fmt::format("the battle saves the cleared stage {}-{}; the next battle plays world {} "
                                  "stage {}",
                                  _startWorldId, _startStageId, battle.CurrentWorldId(),
                                  battle.CurrentStageId()));
    battle.SetOwnCardIds(mergeCardListState_->CardIds());
    SaveRunState();
    saveDataManager_->Save();

    Game::EventLogManager* events = ApplicationManager::EventLogManager();
    if (events == nullptr) {
        engine::Log::Warning("no analytics manager; the stage clear is not reported");
        return;
    }
    const RecordSaveData& record = saveDataManager_->Record();
    if (!_isMergeTutorialEndAtStart && _startWorldId == 1 && _startStageId == 1) {
        events->SendFirstMergeEvent(record.TotalMergeCount());
    }
    events->SendStageClearEvent(_startWorldId, _startStageId, record.GameOverCount());
}

// The level-up menu has applied the new level before this runs, so HpValue is already the new one.
void BattleEntryPoint::OnLevelUp(PlayerStatusType type) {
    if (type != PlayerStatusType::Hp || !_playerState) {
        return;
    }
    _playerState->SetMaxHp(basePlayerHp_ + playerStatusState_->HpValue().Value());
}

} // namespace Orrin::Game::Quillon::Battle

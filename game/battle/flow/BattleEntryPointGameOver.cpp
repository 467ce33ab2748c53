#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/app/ApplicationManager.h"
#include "game/app/EventLogManager.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/master/CardData.h"
#include "game/save/SaveDataManager.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

ApplicationManager* LiveRoot() {
    return ApplicationManager::IsInitialized() ? ApplicationManager::Instance() : nullptr;
}

} // namespace

std::vector<int> BattleEntryPoint::DeckCardIds() const {
    std::vector<int> ids;
    ids.reserve(_cardStates.size());
    for (const std::shared_ptr<BattleCardState>& card : _cardStates) {
        ids.push_back(card->CardId());
    }
    return ids;
}

void BattleEntryPoint::OnGameOver() {
    if (gameOverStarted_ || disposed_) {
        return;
    }
    gameOverStarted_ = true;
    // A card picked before the death is part of the deck that is merged, kept or sold.
    InsertPendingCard();
    GameOverAsync(_cancellation.Token()).Forget();
}

engine::Task<void> BattleEntryPoint::GameOverAsync(engine::CancellationToken ct) {
    BattleClocks::DeckClock().SetPaused(true);
    BattleClocks::UnitClock().SetPaused(true);
    // Released by the scene's teardown, as are the two pauses.
    GameTime::HoldNormalSpeed();
    SendGameOverEvent();
    gameOverState_->ShowPanel();

    co_await engine::Delay(GameOverMergeDelay, ct, engine::DelayType::Scaled);
    // A picked card whose making ended during the wait still joins before the last merge.
    InsertPendingCard();
    mergeCardListState_->Show(DeckCardIds());
}

void BattleEntryPoint::SendGameOverEvent() {
    Game::EventLogManager* events = ApplicationManager::EventLogManager();
    if (events == nullptr) {
        engine::Log::Warning("no analytics manager; the game over is not reported");
        return;
    }
    std::vector<int> ids = DeckCardIds();
    std::sort(ids.begin(), ids.end());
    const RecordSaveData& record = saveDataManager_->Record();
    // The count sent is the one before this game over is counted (the restart counts it).
    events->SendGameOverEvent(phaseState_.WorldId(), phaseState_.StageId(), phaseState_.WaveNo(),
                              record.HighestWorldId(), record.HighestStageId(), record.HighestWaveNo(), ids,
                              playerStatusState_->HpLevel().Value(), playerStatusState_->DeckLevel().Value(),
                              playerStatusState_->CarryOverLevel().Value(), record.GameOverCount());
}

void BattleEntryPoint::OnGameOverMergeClosed() {
    // One carry-over per scene, however often the list is closed.
    if (carryOverStarted_ || disposed_) {
        return;
    }
    carryOverStarted_ = true;
    ShowCarryOverAsync(_cancellation.Token()).Forget();
}

engine::Task<void> BattleEntryPoint::ShowCarryOverAsync(engine::CancellationToken ct) {
    co_await engine::Delay(CarryOverDelay, ct, engine::DelayType::Scaled);
    std::vector<int> candidates = mergeCardListState_->CardIds();
    // A deck merged down below the carry-over count can still be kept whole.
    const int available = static_cast<int>(candidates.size());
    if (carryOverState_->RequiredCount() > available) {
        engine::Log::Info(fmt::format("the carry-over asks for {} cards but the deck holds {}; all of them "
                                      "can be kept",
                                      carryOverState_->RequiredCount(), available));
        carryOverState_->SetRequiredCount(available);
    }
    carryOverState_->SetCandidates(std::move(candidates));
}

void BattleEntryPoint::OnCarryOverModeChanged(CarryOverMode mode) {
    if (mode != CarryOverMode::Restart || restartStarted_ || disposed_) {
        return;
    }
    restartStarted_ = true;
    RestartAsync(_cancellation.Token()).Forget();
}

engine::Task<void> BattleEntryPoint::RestartAsync(engine::CancellationToken ct) {
    if (ApplicationManager* root = LiveRoot()) {
        root->SetProcessingMask(true);
    }
    int sale = 0;
    for (int id : carryOverState_->GetNotKeptIds()) {
        if (std::shared_ptr<const CardData> data = CardData::FindById(id)) {
            sale += data->SellingPrice();
        }
    }
    moneyBoxState_->Add(sale, true);
    engine::Log::Info(fmt::format("the cards not carried over are sold for {}", sale));
    SaveRestart();

    co_await engine::Delay(RestartLoadDelay, ct, engine::DelayType::Scaled);
    ApplicationManager* root = LiveRoot();
    if (root == nullptr) {
        engine::Log::Error(
            "the run is reset but the application root is gone; the battle is not loaded again");
        co_return;
    }
    // The load replaces this scene, which ends the battle scope and this flow with it.
    root->LoadScene(std::string(BattleScene::SceneName)).Forget();
}

void BattleEntryPoint::SaveRestart() {
    SaveDataManager& save = *saveDataManager_;
    save.Battle().ResetForGameOver(carryOverState_->SelectedIds());
    save.Player().SetCurrentHp(-1);
    // Levels bought since the last save would otherwise be lost while their price stays spent.
    save.Player().SetHpLevel(playerStatusState_->HpLevel().Value());
    save.Player().SetDeckLevel(playerStatusState_->DeckLevel().Value());
    save.Player().SetCarryOverLevel(playerStatusState_->CarryOverLevel().Value());
    save.Common().SetOwnMoney(moneyBoxState_->Money().Value());
    save.Record().AddGameOverCount();
    save.Save();
}

} // namespace Orrin::Game::Quillon::Battle

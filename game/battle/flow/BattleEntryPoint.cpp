/*
 * Brings a battle up from the save and takes it down again. InjectFields must run before
 * StartAsync, because the start-up dereferences the pointers resolved there. StartAsync waits for
 * the application, runs InitializeAsync, reveals the scene and starts the first phase. The states
 * carry data between steps, so the saved stage enters phaseState_ before the title, the background
 * and the first wave read it. RunStep and AwaitStep turn an ordinary exception into a log line and
 * let a cancellation through. Subscriptions collect in _disposables, which Dispose ends before it
 * cancels the work running on _cancellation.
 */
#include "game/battle/flow/BattleEntryPoint.h"

#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/async/Wait.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/card/BattleCardInitParam.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/card/BattleLocators.h"
#include "game/battle/flow/card/IBattleCardFactory.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/deck/DeckTimingSettings.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/gameover/GameOverState.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/IPlayerFactory.h"
#include "game/battle/units/player/PlayerInitParam.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/master/BattleDeckMaster.h"
#include "game/master/BattleWorldMaster.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/master/PlayerCarryOverMaster.h"
#include "game/master/PlayerHpMaster.h"
#include "game/master/PlayerMaster.h"
#include "game/master/StageWaveData.h"
#include "game/save/SaveDataManager.h"
#include "game/sound/SoundUtility.h"
#include "game/time/GameTime.h"
#include "game/ui/ListUtil.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Asked again at each use instead of being cached. Callers check for null and then leave their
// part of the battle as it is or fall back to 0.
const MasterManager* Masters() {
    return ApplicationManager::MasterManager();
}

} // namespace

// Only binds the references. The remaining states arrive in InjectFields, and no battle work
// starts before StartAsync.
BattleEntryPoint::BattleEntryPoint(BattlePhaseState& phaseState, BattleDeckState& deckState,
                                   IMainCanvas& mainCanvas, IPlayerFactory& playerFactory,
                                   IBattleCardFactory& battleCardFactory, IEnemyFactory& enemyFactory,
                                   IPlayerAttackFactory& playerAttackFactory,
                                   IEnemyAttackFactory& enemyAttackFactory,
                                   IDamageTextFactory& damageTextFactory)
    : phaseState_(phaseState), deckState_(deckState), mainCanvas_(mainCanvas), playerFactory_(playerFactory),
      battleCardFactory_(battleCardFactory), enemyFactory_(enemyFactory),
      playerAttackFactory_(playerAttackFactory), enemyAttackFactory_(enemyAttackFactory),
      damageTextFactory_(damageTextFactory) {}

// Stores the addresses of the resolved objects and takes no ownership, so they must outlive their
// use here.
void BattleEntryPoint::InjectFields(engine::di::Resolver& resolver) {
    playerStatusState_ = &resolver.Resolve<PlayerStatusState>();
    mergeCardListState_ = &resolver.Resolve<MergeCardListState>();
    cardPickupState_ = &resolver.Resolve<CardPickupState>();
    readCardListState_ = &resolver.Resolve<ReadCardListState>();
    gameOverState_ = &resolver.Resolve<GameOverState>();
    carryOverState_ = &resolver.Resolve<CarryOverState>();
    moneyBoxState_ = &resolver.Resolve<MoneyBoxState>();
    battleBgState_ = &resolver.Resolve<BattleBgState>();
    levelUpMenuState_ = &resolver.Resolve<LevelUpMenuState>();
    battleSpeedState_ = &resolver.Resolve<BattleSpeedState>();
    saveDataManager_ = &resolver.Resolve<SaveDataManager>();
}

// World 2, stage 3, wave 4 gives "World 2-3  Wave 4", with two spaces before "Wave".
std::string BattleEntryPoint::TitleFor(int worldId, int stageId, int waveNo) {
    return fmt::format("World {}-{}  Wave {}", worldId, stageId, waveNo);
}

void BattleEntryPoint::LogStepFailure(std::string_view step, std::string_view what) {
    engine::Log::Error(fmt::format("the battle's start-up step '{}' failed and is skipped: {}", step, what));
}

// Answers true when the body finished and false when it threw. A failed body is not rolled back:
// whatever it changed before the exception stays. The definition sits in this source file, so only
// code here can instantiate it.
template <class F> bool BattleEntryPoint::RunStep(std::string_view step, F&& body) {
    try {
        body();
        return true;
    } catch (const engine::OperationCanceled&) {
        // The cancellation handler stands ahead of the general one so that a cancelled start-up
        // stops here instead of being logged as a failed step and carried on.
        throw;
    } catch (const std::exception& error) {
        LogStepFailure(step, error.what());
    }
    return false;
}

// The coroutine keeps `step` as a view across its suspension, so the characters must live until
// the task ends; the string literals passed in this file do.
engine::Task<bool> BattleEntryPoint::AwaitStep(std::string_view step, engine::Task<void> task) {
    // No co_await inside a catch: the failure is kept and reported after it.
    std::string failure;
    try {
        co_await std::move(task);
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        LogStepFailure(step, failure);
        co_return false;
    }
    co_return true;
}

// The phase starts only after InitializeAsync has subscribed to it and the reveal has been
// awaited, so the handlers are in place before the first change. The processing mask is lifted
// last, once the phase machine is running.
engine::Task<void> BattleEntryPoint::StartAsync(engine::CancellationToken ct) {
    auto initialized = [] { return ApplicationManager::IsInitialized(); };
    co_await engine::WaitUntil(initialized, ct);

    auto initialize = InitializeAsync(ct);
    co_await std::move(initialize);

    // The root is live here: IsInitialized answered true and the scene cannot outlive it.
    if (ApplicationManager* root =
            ApplicationManager::IsInitialized() ? ApplicationManager::Instance() : nullptr) {
        root->SetLoadingScreen(false);
        auto revealed = AwaitStep("reveal the scene", root->LoadedScene());
        co_await std::move(revealed);
    }
    // LoadedScene is awaited without `ct`, so a cancellation that came during the reveal is
    // noticed here, before the battle enters its first phase.
    ct.ThrowIfCancellationRequested();
    phaseState_.StartPrepare();
    // Asked a second time because the reveal was awaited in between and the earlier answer may no
    // longer hold.
    if (ApplicationManager::IsInitialized()) {
        ApplicationManager::Instance()->SetProcessingMask(false);
    }
}

// The order of the steps matters: the save is loaded before anything reads it, the loads finish
// before the phases are followed, and the saved levels are applied before the player's HP is
// computed from them. Later steps must cope with an earlier one having failed.
engine::Task<void> BattleEntryPoint::InitializeAsync(engine::CancellationToken ct) {
    RunStep("load the save", [this] { saveDataManager_->Load(); });
    RunStep("read the stage", [this] { ApplySavedStage(); });
    RunStep("show the title", [this] { UpdateBattleTitle(); });
    RunStep("restore the battle speed",
            [this] { battleSpeedState_->SetSpeedIndex(saveDataManager_->Battle().BattleSpeedIndex()); });
    RunStep("show the background", [this] { ApplyBackground(); });
    // Subscribed ahead of ApplySavedLevels, so a deck level set there reaches OnDeckLevelChanged
    // and updates the deck timing and the conveyor.
    RunStep("follow the deck level", [this] {
        _disposables.Add(
            playerStatusState_->DeckLevel().Subscribe([this](int level) { OnDeckLevelChanged(level); }));
    });

    // The five loads run side by side behind the loading screen; each failure is its own line.
    auto onDeckButton = [this] { readCardListState_->Show(); };
    // AwaitStep wraps each load, so an ordinary failure becomes a false result and the other loads
    // still count. The results are not read afterwards, because the failure has already been
    // logged. As the loads overlap, none may depend on another having finished.
    std::vector<engine::Task<bool>> loads;
    loads.push_back(AwaitStep("set up the canvas", mainCanvas_.SetupAsync(onDeckButton)));
    loads.push_back(AwaitStep("create the player", CreatePlayerAsync(ct)));
    loads.push_back(AwaitStep("create the deck's cards", CreateDeckCardsAsync(ct)));
    loads.push_back(AwaitStep("preload the sound effects", SoundUtility::PreloadAllAsync(ct)));
    const int worldId = phaseState_.WorldId();
    const int stageId = phaseState_.StageId();
    const int waveNo = phaseState_.WaveNo();
    loads.push_back(AwaitStep("build the first wave", BuildWaveAsync(worldId, stageId, waveNo, false, ct)));
    auto all = engine::WhenAll(std::move(loads));
    co_await std::move(all);

    // A pause of StartUpSettleTime, 0.25 seconds of scaled time, between the end of the loads and
    // the first phase subscription.
    co_await engine::Delay(StartUpSettleTime, ct, engine::DelayType::Scaled);

    // Made only after the loads, so phase changes, deck changes and Tick do not reach this object
    // while cards, player and first wave are still being built.
    RunStep("follow the phases", [this] {
        _disposables.Add(phaseState_.Phase().Subscribe([this](BattlePhase phase) { OnPhaseChanged(phase); }));
        _disposables.Add(
            deckState_.Status().Subscribe([this](DeckStatus status) { OnDeckStatusChanged(status); }));
        _disposables.Add(engine::Engine::Current().EveryUpdate().Add([this] { Tick(); }));
    });
    // The row count of each table is its highest level: a table of 30 rows gives a limit of 30.
    // Without the manager or the table the limit passed on is 0.
    RunStep("set the level limits", [this] {
        const MasterManager* masters = Masters();
        const int hp = masters && masters->PlayerHpMaster() ? masters->PlayerHpMaster()->Count() : 0;
        const int deck = masters && masters->BattleDeckMaster() ? masters->BattleDeckMaster()->Count() : 0;
        const int carry =
            masters && masters->PlayerCarryOverMaster() ? masters->PlayerCarryOverMaster()->Count() : 0;
        playerStatusState_->SetMaxLevels(hp, deck, carry);
    });
    RunStep("apply the saved levels", [this] { ApplySavedLevels(); });
    RunStep("set the player's HP", [this] { ApplyPlayerHp(); });
    RunStep("follow the player and the windows", [this] {
        _disposables.Add(playerStatusState_->LevelUp().Subscribe(
            [this](const PlayerStatusState::LevelUpRequest& request) { OnLevelUp(request.first); }));
        _disposables.Add(cardPickupState_->Picked().Subscribe(
            [this](const CardPickupState::PickedCard& picked) { OnPicked(picked); }));
        // Skip(1) drops the first value delivered to this subscription, so the handler reacts from
        // the second one on. The level-up menu below is followed the same way.
        _disposables.Add(mergeCardListState_->Mode().AsObservable().Skip(1).Subscribe(
            [this](MergeCardListMode mode) { OnMergeCardListModeChanged(mode); }));
        // Null when creating the player failed; the start-up then goes on without following a life
        // status.
        if (_playerState) {
            _disposables.Add(_playerState->Status().Subscribe(
                [this](PlayerLifeStatus status) { OnPlayerStatusChanged(status); }));
        }
        _disposables.Add(
            carryOverState_->Mode().Subscribe([this](CarryOverMode mode) { OnCarryOverModeChanged(mode); }));
    });
    RunStep("show the money", [this] { moneyBoxState_->Set(saveDataManager_->Common().OwnMoney()); });
    RunStep("follow the level-up menu", [this] {
        _disposables.Add(levelUpMenuState_->Mode().AsObservable().Skip(1).Subscribe(
            [this](LevelUpMenuDisplayMode mode) { OnLevelUpMenuModeChanged(mode); }));
    });
}

// Checks the saved position against the stage data before anything uses it. If world 2 stage 3
// exists but wave 9 does not, the battle plays world 2 stage 3 wave 1; if the stage itself is not
// found, it plays world 1 stage 1 wave 1.
void BattleEntryPoint::ApplySavedStage() {
    const BattleSaveData& battle = saveDataManager_->Battle();
    int worldId = battle.CurrentWorldId();
    int stageId = battle.CurrentStageId();
    int waveNo = battle.CurrentWaveNo();
    if (!StageWaveData::Find(worldId, stageId, waveNo)) {
        const int savedWorld = worldId;
        const int savedStage = stageId;
        const int savedWave = waveNo;
        if (StageWaveData::Find(worldId, stageId)) {
            waveNo = 1;
        } else {
            worldId = 1;
            stageId = 1;
            waveNo = 1;
        }
        engine::Log::Error(
            fmt::format("the saved position world {} stage {} wave {} is not in the stage data; "
                        "the battle plays world {} stage {} wave {}",
                        savedWorld, savedStage, savedWave, worldId, stageId, waveNo));
    }
    phaseState_.SetStage(worldId, stageId, waveNo);
    // The position after the fallback, not the raw saved one, is remembered as the start of this
    // run.
    _startWorldId = worldId;
    _startStageId = stageId;
    _startWaveNo = waveNo;
    _isMergeTutorialEndAtStart = battle.IsMergeTutorialEnd();
}

void BattleEntryPoint::UpdateBattleTitle() {
    mainCanvas_.SetBattleTitle(TitleFor(phaseState_.WorldId(), phaseState_.StageId(), phaseState_.WaveNo()));
}

// The first row matching both world and stage wins. With no table or no matching row, ChangeBg is
// not called and the background stays as it was.
void BattleEntryPoint::ApplyBackground() {
    const MasterManager* masters = Masters();
    const BattleWorldMaster* worlds = masters ? masters->BattleWorldMaster() : nullptr;
    if (worlds == nullptr) {
        return;
    }
    // The StateId column holds the stage id.
    for (const BattleWorldMasterRow& row : worlds->Rows) {
        if (row.WorldId == phaseState_.WorldId() && row.StateId == phaseState_.StageId()) {
            battleBgState_->ChangeBg(row.BgId);
            return;
        }
    }
}

// Takes the deck's timing settings and the conveyor's scroll time from the same row, so the two
// stay in step. A level without a row leaves both at their previous values.
void BattleEntryPoint::OnDeckLevelChanged(int level) {
    const MasterManager* masters = Masters();
    const BattleDeckMaster* decks = masters ? masters->BattleDeckMaster() : nullptr;
    if (decks == nullptr) {
        return;
    }
    for (const BattleDeckMasterRow& row : decks->Rows) {
        if (row.Level == level) {
            deckState_.SetSettings(DeckTimingSettings::FromRow(row));
            mainCanvas_.SetBeltConveyorScrollTime(row.LaneMoveTime);
            return;
        }
    }
}

// Looks up the three levels independently, so a missing table or row for one does not keep the
// others from being restored.
void BattleEntryPoint::ApplySavedLevels() {
    const MasterManager* masters = Masters();
    if (masters == nullptr) {
        return;
    }
    const PlayerSaveData& saved = saveDataManager_->Player();
    // Each lookup logs the missing id; that level then stays where it is.
    if (const PlayerHpMaster* hp = masters->PlayerHpMaster()) {
        if (const PlayerHpMasterRow* row = hp->GetById(saved.HpLevel())) {
            playerStatusState_->SetHp(row->ID, row->Hp);
        }
    }
    if (const BattleDeckMaster* deck = masters->BattleDeckMaster()) {
        if (const BattleDeckMasterRow* row = deck->GetById(saved.DeckLevel())) {
            playerStatusState_->SetDeck(row->ID, row->DeckPower);
        }
    }
    if (const PlayerCarryOverMaster* carry = masters->PlayerCarryOverMaster()) {
        if (const PlayerCarryOverMasterRow* row = carry->GetById(saved.CarryOverLevel())) {
            playerStatusState_->SetCarryOver(row->ID, row->Count);
        }
    }
}

// Must follow ApplySavedLevels, which supplies the HP bonus, and CreatePlayerAsync, which supplies
// the player. The base HP is stored even when there is no player.
void BattleEntryPoint::ApplyPlayerHp() {
    const MasterManager* masters = Masters();
    const PlayerMasterRow* base =
        masters && masters->PlayerMaster() ? masters->PlayerMaster()->GetByIndex(0) : nullptr;
    basePlayerHp_ = base ? base->Hp : 0;
    if (!_playerState) {
        return;
    }
    const int maxHp = basePlayerHp_ + playerStatusState_->HpValue().Value();
    const int saved = saveDataManager_->Player().CurrentHp();
    // A negative saved HP means full health. With base 100 and bonus 20, a saved -1 gives 120 of
    // 120, while a saved 35 gives 35 of 120.
    _playerState->SetHp(maxHp, static_cast<float>(saved < 0 ? maxHp : saved));
}

// _playerState is assigned only once the factory's task completes, so a failed creation leaves it
// null, which ApplyPlayerHp and the life status subscription check for.
engine::Task<void> BattleEntryPoint::CreatePlayerAsync(engine::CancellationToken ct) {
    PlayerInitParam param(mainCanvas_.GetLocator(LocatorType::Player));
    auto created = playerFactory_.Create(std::move(param), ct);
    _playerState = co_await std::move(created);
}

// Builds the deck in a freshly shuffled order. That order is written back to the battle save data
// before unknown ids are filtered out, so the save data keeps ids that get no card here.
engine::Task<void> BattleEntryPoint::CreateDeckCardsAsync(engine::CancellationToken ct) {
    BattleSaveData& battle = saveDataManager_->Battle();
    std::vector<int> ids = battle.OwnCardIds();
    ListUtil::Shuffle(ids);
    battle.SetOwnCardIds(ids);

    // An id the card list lacks is left out of the deck with one line; the rest keep their order.
    std::vector<std::shared_ptr<const CardData>> cards;
    for (int id : ids) {
        if (std::shared_ptr<const CardData> data = CardData::FindById(id)) {
            cards.push_back(std::move(data));
        } else {
            engine::Log::Error(
                fmt::format("the saved deck names card {}, which the card list lacks; it is left out", id));
        }
    }
    _cardStates.clear();
    _cardStates.reserve(ids.size() + 10);
    // Counted after the filtering, so indices have no gaps: ids 7, 3, 9 with 3 unknown give card 7
    // index 0, card 9 index 1 and a deck size of 2.
    const int deckSize = static_cast<int>(cards.size());
    std::vector<engine::Task<std::shared_ptr<BattleCardState>>> creations;
    for (int i = 0; i < deckSize; ++i) {
        creations.push_back(
            CreateBattleCardAsync(cards[static_cast<std::size_t>(i)], i, deckSize, false, ct));
    }
    auto all = engine::WhenAll(std::move(creations));
    // The cards are appended in the order of this result, so the deck order rests on WhenAll
    // answering in the order of `creations`.
    std::vector<std::shared_ptr<BattleCardState>> made = co_await std::move(all);
    for (std::shared_ptr<BattleCardState>& card : made) {
        _cardStates.push_back(std::move(card));
    }
    // The deck count and the list for the read-card window both come from the cards actually made,
    // so they agree with _cardStates.
    deckState_.AddCards(static_cast<int>(_cardStates.size()));
    std::vector<int> deckIds;
    for (const std::shared_ptr<BattleCardState>& card : _cardStates) {
        deckIds.push_back(card->CardId());
    }
    readCardListState_->SetCardIds(std::move(deckIds));
}

// The card data is held by value, which keeps it alive while the coroutine is suspended. The card
// is watched before it is handed back, so callers must not call WatchCard on it again.
engine::Task<std::shared_ptr<BattleCardState>>
BattleEntryPoint::CreateBattleCardAsync(std::shared_ptr<const CardData> data, int index, int deckSize,
                                        bool isFrontFace, engine::CancellationToken ct) {
    // With 12 cards in the deck at indices 0 to 11, a negative index becomes 12, one above the top
    // card. `deckSize` is passed on as given.
    if (index < 0) {
        index = deckState_.InDeckCount().Value();
    }
    BattleLocators locators;
    locators.Deck = mainCanvas_.GetLocator(LocatorType::CardDeck);
    locators.LaneStart = mainCanvas_.GetLocator(LocatorType::CardLaneStart);
    locators.LaneEnd = mainCanvas_.GetLocator(LocatorType::CardLaneEnd);
    locators.Activate = mainCanvas_.GetLocator(LocatorType::CardActivate);
    locators.Graveyard = mainCanvas_.GetLocator(LocatorType::CardGraveyard);
    locators.NewCard = mainCanvas_.GetLocator(LocatorType::NewCard);
    auto created = battleCardFactory_.Create(
        BattleCardInitParam::ForDeck(std::move(data), index, deckSize, isFrontFace, locators), ct);
    std::shared_ptr<BattleCardState> card = co_await std::move(created);
    WatchCard(card);
    co_return card;
}

// Call once per card: a second call would add a second pair of subscriptions, and each activation
// would then start two attacks. The subscriptions last until Dispose, not until the card goes
// away.
void BattleEntryPoint::WatchCard(const std::shared_ptr<BattleCardState>& card) {
    _disposables.Add(card->Phase().AsObservable().Skip(1).Subscribe(
        [this](BattleCardPhase phase) { OnCardPhaseChanged(phase); }));
    // The attack runs on its own without being awaited, so it takes the token of _cancellation,
    // through which Dispose can end it.
    _disposables.Add(card->Activated().Subscribe(
        [this](int cardId) { CardAttackAsync(cardId, _cancellation.Token()).Forget(); }));
}

// Answers false for every phase once disposed, so a step that resumes after teardown and asks here
// does not act on the battle.
bool BattleEntryPoint::IsPhase(BattlePhase phase) const {
    return !disposed_ && phaseState_.Phase().Value() == phase;
}

// A second call returns at once, so the shared clocks and time settings are not reset again after
// a later scene may have set them.
void BattleEntryPoint::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the teardown begins, so code that runs during the steps below already sees the
    // battle as ended.
    disposed_ = true;
    // Subscriptions end before the cancellation and the resets, so changes caused by those no
    // longer reach the handlers here.
    _disposables.Dispose();
    // Cancelled before the source is disposed, so the work holding its tokens is told to stop
    // first.
    _cancellation.Cancel();
    _cancellation.Dispose();
    BattleClocks::ResetAll();
    GameTime::ResetPause();
    GameTime::ResetNormalSpeedHold();
    // The battle speed must not carry over into the next scene.
    GameTime::SetTimeScale(1.0f);
}

} // namespace Orrin::Game::Quillon::Battle

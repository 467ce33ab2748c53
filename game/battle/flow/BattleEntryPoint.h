#pragma once
// The battle scene's flow: the one driver of the phase machine. It reads the saved run into the
// battle's states, builds the player, the deck's battle cards and the first wave, subscribes to the
// states whose changes drive the battle and reveals the scene; then it reacts to each phase, ticks
// the deck while battling, aims every activated card at the nearest living enemy, turns each enemy
// swing into an attack on the player, pays a coin per kill and ends the wave at the last one; at
// the player's death it freezes the battle for the last merge and the carry-over, then restarts.
// Made and started by BattleLifetimeScope, which owns it and every state and factory it holds (so
// the references below stay valid for its whole life); it owns its subscriptions and its
// cancellation source. Its operations live in one source file per area: start-up and teardown,
// phases, combat, between waves, game over. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/app/EntryPointBase.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/deck/DeckStatus.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/menus/carryover/CarryOverMode.h"
#include "game/battle/menus/levelup/LevelUpMenuDisplayMode.h"
#include "game/battle/menus/mergecard/MergeCardListMode.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/units/player/PlayerLifeStatus.h"
#include "game/master/BattleConstants.h"

namespace engine::di {
class Resolver;
}

namespace Orrin::Game {
class CardData;
class SaveDataManager;
} // namespace Orrin::Game

namespace Orrin::Game::Quillon::Battle {

class BattleBgState;
class BattleCardState;
class BattleDeckState;
class BattlePhaseState;
class BattleSpeedState;
class CarryOverState;
class EnemyState;
class GameOverState;
class IBattleCardFactory;
class IDamageTextFactory;
class IEnemyAttackFactory;
class IEnemyFactory;
class IMainCanvas;
class IPlayerAttackFactory;
class IPlayerFactory;
class LevelUpMenuState;
class MergeCardListState;
class MoneyBoxState;
class PlayerState;
class PlayerStatusState;
class ReadCardListState;

class BattleEntryPoint final : public EntryPointBase {
public:
    // Seconds: the pause after the parallel start-up tasks, the walk to the next wave.
    static constexpr float StartUpSettleTime = 0.25f;
    static constexpr float WaveMovingTime = 1.5f;
    // The deck's dispatch timer armed when a refilled deck is back: the next card leaves at once.
    static constexpr float AllInDeckDispatchDelay = 0.01f;
    // Where the enemy root stands when a wave is built: off-screen right, in canvas units.
    static constexpr float EnemyRootStartX = 800.0f;
    // A drawn height rate is a whole number below this, over this.
    static constexpr int YRateSteps = 10000;
    // Seconds after a game over: the panel alone before the last merge, the closed merge list
    // before the carry-over, the restart's save before the battle loads again.
    static constexpr float GameOverMergeDelay = 2.0f;
    static constexpr float CarryOverDelay = 0.5f;
    static constexpr float RestartLoadDelay = 1.0f;

    using InjectDeps =
        engine::di::Deps<BattlePhaseState, BattleDeckState, IMainCanvas, IPlayerFactory, IBattleCardFactory,
                         IEnemyFactory, IPlayerAttackFactory, IEnemyAttackFactory, IDamageTextFactory>;
    BattleEntryPoint(BattlePhaseState& phaseState, BattleDeckState& deckState, IMainCanvas& mainCanvas,
                     IPlayerFactory& playerFactory, IBattleCardFactory& battleCardFactory,
                     IEnemyFactory& enemyFactory, IPlayerAttackFactory& playerAttackFactory,
                     IEnemyAttackFactory& enemyAttackFactory, IDamageTextFactory& damageTextFactory);
    BattleEntryPoint(const BattleEntryPoint&) = delete;
    BattleEntryPoint& operator=(const BattleEntryPoint&) = delete;

    // The collaborators that come after construction; SaveDataManager from the application scope.
    void InjectFields(engine::di::Resolver& resolver);

    // Waits for the application root, initializes, reveals the scene, then BattlePrepare and the
    // mask lifted. A start-up step that fails logs one error naming it and the start-up goes on
    // without it, so the scene is still revealed. `ct` ends it at its next wait.
    engine::Task<void> StartAsync(engine::CancellationToken ct) override;
    // Ends every subscription, cancels the steps in flight (they end at their next wait without
    // effect), resets both battle clocks, GameTime's pauses and holds and the battle speed to 1.
    void Dispose() override;

    // The title shown for a stage position.
    static std::string TitleFor(int worldId, int stageId, int waveNo);

    // What the flow holds, for tests and tools: the battle deck in deck order, the current wave's
    // enemies, the deaths counted in it, the player (null until made).
    const std::vector<std::shared_ptr<BattleCardState>>& CardStates() const { return _cardStates; }
    const std::vector<std::shared_ptr<EnemyState>>& EnemyStates() const { return _enemyStates; }
    int DeadEnemyCount() const { return _deadEnemyCount; }
    const std::shared_ptr<PlayerState>& Player() const { return _playerState; }
    bool IsReturningCards() const { return returningCards_; }

    // Start-up and teardown (BattleEntryPoint.cpp).
    engine::Task<void> InitializeAsync(engine::CancellationToken ct);
    engine::Task<void> CreatePlayerAsync(engine::CancellationToken ct);
    engine::Task<void> CreateDeckCardsAsync(engine::CancellationToken ct);
    // `index` below 0 puts the card on top of the pile (the deck's InDeckCount).
    engine::Task<std::shared_ptr<BattleCardState>> CreateBattleCardAsync(std::shared_ptr<const CardData> data,
                                                                         int index, int deckSize,
                                                                         bool isFrontFace,
                                                                         engine::CancellationToken ct);

    // Phases (BattleEntryPointPhases.cpp).
    void OnPhaseChanged(BattlePhase phase);
    void OnDeckStatusChanged(DeckStatus status);
    void Tick();
    void OnCardPhaseChanged(BattleCardPhase phase);
    engine::Task<void> ReturnCardsToDeckAsync(engine::CancellationToken ct);
    void OnLevelUpMenuModeChanged(LevelUpMenuDisplayMode mode);

    // Waves and combat (BattleEntryPointCombat.cpp). A wave with no wave row clears the stage; a
    // missing end action is allowed.
    engine::Task<void> BuildWaveAsync(int worldId, int stageId, int waveNo, bool runEndAction,
                                      engine::CancellationToken ct);
    engine::Task<void> SpawnEnemiesAsync(std::vector<int> enemyIds, engine::CancellationToken ct);
    // Null when the enemy's master row is missing (logged).
    engine::Task<std::shared_ptr<EnemyState>> CreateEnemyAsync(int enemyId, float yRate,
                                                               engine::CancellationToken ct);
    void WatchEnemy(const std::shared_ptr<EnemyState>& enemy);
    // The present, living enemy nearest the Player locator; list order among equal distances.
    std::shared_ptr<EnemyState> FindNearestEnemy() const;
    engine::Task<void> CardAttackAsync(int cardId, engine::CancellationToken ct);
    engine::Task<void> EnemyAttackAsync(float damage, engine::CancellationToken ct);
    void OnPlayerStatusChanged(PlayerLifeStatus status);

    // Between waves and the stage end (BattleEntryPointBetween.cpp).
    void OnCardPickup();
    void InsertPendingCard();
    void OnPicked(const CardPickupState::PickedCard& picked);
    void OnWaveBuilt();
    void OnCardMerge();
    void OnMergeCardListModeChanged(MergeCardListMode mode);
    void OnNextStage();
    void OnLevelUp(PlayerStatusType type);

    // Game over and restart (BattleEntryPointGameOver.cpp). Each step runs once per scene: the
    // game over, the carry-over after the last merge list closes, the restart.
    void OnGameOver();
    void OnGameOverMergeClosed();
    void OnCarryOverModeChanged(CarryOverMode mode);

private:
    // The saved stage position when the stage data has it; otherwise the stage's first wave, else
    // world 1 stage 1 wave 1, with one error line.
    void ApplySavedStage();
    void UpdateBattleTitle();
    void ApplyBackground();
    void OnDeckLevelChanged(int level);
    void ApplySavedLevels();
    void ApplyPlayerHp();
    void WatchCard(const std::shared_ptr<BattleCardState>& card);
    void DispatchCard(int index);
    void OnEnemyDead(const std::shared_ptr<EnemyState>& enemy);
    // Ends the wave once every enemy of it is dead (or it has none), but only while battling.
    void EndWaveIfCleared();
    engine::Task<void> WaveMovingAsync(engine::CancellationToken ct);
    bool IsPhase(BattlePhase phase) const;
    // Between waves (BattleEntryPointBetween.cpp): the picked card made face up where its cell
    // stood, its arrival at the waiting place, and the two saves.
    engine::Task<void> AddPickedCardAsync(CardPickupState::PickedCard picked, engine::CancellationToken ct);
    void OnPickedCardStay();
    void SaveWaveProgress();
    void SaveStageClear();
    // What both saves write: the money, HP and levels, and the record raised to the saved position.
    void SaveRunState();
    // The card ids of the deck in deck order.
    std::vector<int> DeckCardIds() const;
    // Game over (BattleEntryPointGameOver.cpp): the freeze, the panel and the last merge; the
    // carry-over choice; the sale, the reset run's save and the reload.
    engine::Task<void> GameOverAsync(engine::CancellationToken ct);
    void SendGameOverEvent();
    engine::Task<void> ShowCarryOverAsync(engine::CancellationToken ct);
    engine::Task<void> RestartAsync(engine::CancellationToken ct);
    void SaveRestart();

    // Runs one synchronous start-up step; a failure is logged once with the step's name.
    template <class F> bool RunStep(std::string_view step, F&& body);
    // Awaits one asynchronous start-up step the same way; a cancellation passes through.
    engine::Task<bool> AwaitStep(std::string_view step, engine::Task<void> task);
    static void LogStepFailure(std::string_view step, std::string_view what);

    BattlePhaseState& phaseState_;
    BattleDeckState& deckState_;
    IMainCanvas& mainCanvas_;
    IPlayerFactory& playerFactory_;
    IBattleCardFactory& battleCardFactory_;
    IEnemyFactory& enemyFactory_;
    IPlayerAttackFactory& playerAttackFactory_;
    IEnemyAttackFactory& enemyAttackFactory_;
    IDamageTextFactory& damageTextFactory_; // held; the flow makes no damage numbers itself

    PlayerStatusState* playerStatusState_ = nullptr;
    MergeCardListState* mergeCardListState_ = nullptr;
    CardPickupState* cardPickupState_ = nullptr;
    ReadCardListState* readCardListState_ = nullptr;
    GameOverState* gameOverState_ = nullptr;
    CarryOverState* carryOverState_ = nullptr;
    MoneyBoxState* moneyBoxState_ = nullptr;
    BattleBgState* battleBgState_ = nullptr;
    LevelUpMenuState* levelUpMenuState_ = nullptr;
    BattleSpeedState* battleSpeedState_ = nullptr;
    SaveDataManager* saveDataManager_ = nullptr;

    std::shared_ptr<PlayerState> _playerState;
    std::vector<std::shared_ptr<EnemyState>> _enemyStates;
    std::vector<std::shared_ptr<BattleCardState>> _cardStates;
    int _deadEnemyCount = 0;
    int _startWorldId = 1;
    int _startStageId = 1;
    int _startWaveNo = 1;
    bool _isMergeTutorialEndAtStart = false;
    std::shared_ptr<BattleCardState> _pendingNewCard;
    // The Hp of PlayerMaster's first row, kept for HP level-ups; 0 without the row.
    int basePlayerHp_ = 0;
    // Set by the pickup when it pauses the deck clock for the next Battling to release, so that
    // Battling never withdraws a pause it does not own.
    bool pickupHoldsDeckClock_ = false;
    bool returningCards_ = false;
    bool gameOverStarted_ = false;
    bool carryOverStarted_ = false;
    bool restartStarted_ = false;
    bool disposed_ = false;

    engine::CancellationTokenSource _cancellation;
    engine::CompositeDisposable _disposables; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

/*
 * Runs the fighting side of a battle: it fills a wave with enemies, turns card activations and
 * enemy attacks into attack objects, and reports the end of a wave or of the player to the phase
 * state. Building a wave stores its enemies in _enemyStates and subscribes to their deaths and
 * attacks. That list is then shared: card attacks search it for a target, and the death count is
 * compared with its size. Creation is asynchronous, so the phase is checked again after the wait
 * before the flow moves on.
 */
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/units/enemy/EnemyInitParam.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/IEnemyFactory.h"
#include "game/battle/units/enemyattack/EnemyAttackInitParam.h"
#include "game/battle/units/enemyattack/EnemyAttackTemplate.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackInitParam.h"
#include "game/battle/units/playerattack/PlayerAttackState.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"
#include "game/master/CardData.h"
#include "game/master/EnemyListParser.h"
#include "game/master/EnemyMaster.h"
#include "game/master/MasterManager.h"
#include "game/master/StageWaveData.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Room the parsed enemy list starts with.
constexpr int EnemyListCapacity = 10;

} // namespace

// Finds the wave's row, makes its enemies and, when runEndAction is set during WaveRebuild, passes
// on to OnWaveBuilt, which saves the progress and starts the walk. With runEndAction false the
// enemies are made but no save or phase change follows. A missing row clears the stage during
// WaveRebuild, is logged during Initializing, and in other phases just returns.
engine::Task<void> BattleEntryPoint::BuildWaveAsync(int worldId, int stageId, int waveNo, bool runEndAction,
                                                    engine::CancellationToken ct) {
    const std::optional<StageWaveData> wave = StageWaveData::Find(worldId, stageId, waveNo);
    if (!wave) {
        // The normal end of a stage; at start-up the saved position was checked already, so no row
        // there means the stage data has no wave at all.
        if (IsPhase(BattlePhase::WaveRebuild)) {
            phaseState_.ClearStage();
        } else if (IsPhase(BattlePhase::Initializing)) {
            engine::Log::Error(fmt::format("the stage data has no wave {} of world {} stage {}; the battle "
                                           "starts without enemies",
                                           waveNo, worldId, stageId));
        }
        co_return;
    }
    // The root is put back at its start position before the enemies are made, because each of them
    // is created with this same root.
    if (engine::RectTransform* root = mainCanvas_.GetLocator(LocatorType::EnemyRoot)) {
        root->SetLocalPosition({EnemyRootStartX, 0.0f, 0.0f});
    }
    std::vector<int> enemyIds = EnemyListParser::Parse(wave->Enemies(), EnemyListCapacity);
    auto spawn = SpawnEnemiesAsync(std::move(enemyIds), ct);
    co_await std::move(spawn);
    // A game over while the wave was made keeps the phase where it is.
    if (runEndAction && IsPhase(BattlePhase::WaveRebuild)) {
        OnWaveBuilt();
    }
}

// Replaces _enemyStates with the enemies of the given ids, made one after another so that the list
// keeps the order of the ids. An empty id list leaves an empty wave.
engine::Task<void> BattleEntryPoint::SpawnEnemiesAsync(std::vector<int> enemyIds,
                                                       engine::CancellationToken ct) {
    std::vector<float> rates;
    rates.reserve(enemyIds.size());
    for (std::size_t i = 0; i < enemyIds.size(); ++i) {
        const int drawn = engine::Random::Shared().Range(0, YRateSteps);
        rates.push_back(static_cast<float>(drawn) / static_cast<float>(YRateSteps));
    }
    // Ascending rates give later enemies in the list the higher values: draws of 0.7, 0.2 and 0.5
    // go to the first, second and third enemy as 0.2, 0.5 and 0.7.
    std::sort(rates.begin(), rates.end());

    _enemyStates = {};
    for (std::size_t i = 0; i < enemyIds.size(); ++i) {
        // A kind that cannot be made is left out of the wave with one line, so the wave still ends.
        std::shared_ptr<EnemyState> enemy;
        std::string failure;
        try {
            auto created = CreateEnemyAsync(enemyIds[i], rates[i], ct);
            enemy = co_await std::move(created);
        } catch (const engine::OperationCanceled&) {
            // Cancellation has to leave the whole build; caught as an ordinary failure, it would
            // only skip one enemy and the loop would go on.
            throw;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure.empty()) {
            engine::Log::Error(
                fmt::format("enemy {} of the wave was not made and is left out: {}", enemyIds[i], failure));
        }
        if (enemy) {
            _enemyStates.push_back(std::move(enemy));
        }
    }
    // Watching starts once the list is complete, so a death is counted against the size of the
    // whole wave and not of a half-filled one.
    for (const std::shared_ptr<EnemyState>& enemy : _enemyStates) {
        WatchEnemy(enemy);
    }
}

// Returns null when the table or the row is missing, while an exception from the factory reaches
// the caller, which leaves that enemy out in both cases.
engine::Task<std::shared_ptr<EnemyState>> BattleEntryPoint::CreateEnemyAsync(int enemyId, float yRate,
                                                                             engine::CancellationToken ct) {
    const MasterManager* masters = ApplicationManager::MasterManager();
    const EnemyMaster* table = masters ? masters->EnemyMaster() : nullptr;
    // The lookup logs the missing id.
    const EnemyMasterRow* row = table ? table->GetById(enemyId) : nullptr;
    if (row == nullptr) {
        if (table == nullptr) {
            engine::Log::Error(fmt::format("enemy {} cannot be made: no enemy table is loaded", enemyId));
        }
        co_return nullptr;
    }
    const bool ground = row->MovementType == EnemyMovementType::Ground;
    // A PosYRateFix of zero or more overrides the drawn rate: 0 is a real fixed value, whereas -1
    // lets yRate through.
    EnemyInitParam param(
        row->ID, row->AssetLabel, row->Scale, row->Hp, row->Power, row->MovementType,
        mainCanvas_.GetLocator(LocatorType::EnemyRoot), mainCanvas_.GetLocator(LocatorType::EnemyStart),
        mainCanvas_.GetLocator(LocatorType::EnemyEnd),
        mainCanvas_.GetLocator(ground ? LocatorType::EnemyGroundTop : LocatorType::EnemySkyTop),
        mainCanvas_.GetLocator(ground ? LocatorType::EnemyGroundBottom : LocatorType::EnemySkyBottom),
        row->PosYRateFix >= 0.0f ? row->PosYRateFix : yRate);
    auto created = enemyFactory_.Create(std::move(param), ct);
    co_return co_await std::move(created);
}

// The subscriptions stay in _disposables beyond a single wave, so they hold the enemy weakly; a
// strong capture would keep enemies of past waves alive.
void BattleEntryPoint::WatchEnemy(const std::shared_ptr<EnemyState>& enemy) {
    std::weak_ptr<EnemyState> weak = enemy;
    _disposables.Add(enemy->Phase()
                         .AsObservable()
                         .Where([](const EnemyPhase& phase) { return phase == EnemyPhase::Dead; })
                         .Subscribe([this, weak](EnemyPhase) {
                             if (std::shared_ptr<EnemyState> dead = weak.lock()) {
                                 OnEnemyDead(dead);
                             }
                         }));
    // The value sent with the event is ignored; the damage is the attacker's Power at the moment
    // of the attack.
    _disposables.Add(enemy->OnAttack().Subscribe([this, weak](float) {
        if (std::shared_ptr<EnemyState> attacker = weak.lock()) {
            EnemyAttackAsync(static_cast<float>(attacker->Power()), _cancellation.Token()).Forget();
        }
    }));
}

void BattleEntryPoint::OnEnemyDead(const std::shared_ptr<EnemyState>& enemy) {
    moneyBoxState_->Add(1, false);
    // Must follow Add, so that the coin is given the total that already includes this kill.
    moneyBoxState_->ShootCoin(moneyBoxState_->Money().Value(), enemy->Position().Value());
    ++_deadEnemyCount;
    EndWaveIfCleared();
}

// Enemies that could not be made are not in the list, so a wave of three ids with one left out
// ends at the second death. Outside Battling a death is counted but ends nothing.
void BattleEntryPoint::EndWaveIfCleared() {
    if (IsPhase(BattlePhase::Battling) && _deadEnemyCount >= static_cast<int>(_enemyStates.size())) {
        phaseState_.EndWave();
    }
}

// Compares squared distances, which rank the same as real ones without a square root: an offset of
// (3, 4, 0) counts as 25. Without a player locator it measures from the origin, and it returns
// null when no enemy is left alive.
std::shared_ptr<EnemyState> BattleEntryPoint::FindNearestEnemy() const {
    engine::RectTransform* player = mainCanvas_.GetLocator(LocatorType::Player);
    const engine::Vector3 from = player ? player->Position() : engine::Vector3::Zero();
    std::shared_ptr<EnemyState> nearest;
    float best = 0.0f;
    for (const std::shared_ptr<EnemyState>& enemy : _enemyStates) {
        if (!enemy || enemy->IsDisposed() || enemy->IsDead()) {
            continue;
        }
        const engine::Vector3 d = enemy->Position().Value() - from;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        // Strictly nearer only, so the earlier of two equal distances stays.
        if (!nearest || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

// The target is chosen before the attack is created and is kept, even if another enemy comes
// nearer during the wait. With no living enemy the card throws nothing.
engine::Task<void> BattleEntryPoint::CardAttackAsync(int cardId, engine::CancellationToken ct) {
    std::shared_ptr<EnemyState> target = FindNearestEnemy();
    if (!target) {
        co_return;
    }
    const std::shared_ptr<const CardData> card = CardData::FindById(cardId);
    if (!card) {
        engine::Log::Error(
            fmt::format("card {} activated but the card list lacks it; it throws nothing", cardId));
        co_return;
    }
    PlayerAttackInitParam param(mainCanvas_.GetLocator(LocatorType::PlayerAttack), card->AttackAssetLabel(),
                                card->RotateSpeed(), static_cast<float>(card->Damage()), card->AttackType(),
                                card->MoveType(), card->SoundId());
    auto created = playerAttackFactory_.Create(std::move(param), ct);
    IPlayerAttackFactory::Created made = co_await std::move(created);
    if (!made.State) {
        co_return;
    }
    made.State->SetTargetPosition(target->Position().Value());
    // The aim set above is the position at creation; this subscription keeps it on the moving
    // enemy. It is tied to the view instead of _disposables, so it belongs to the single attack
    // and not to the whole battle.
    if (PlayerAttackView* view = made.View.Get()) {
        std::shared_ptr<PlayerAttackState> state = made.State;
        target->Position()
            .Subscribe([state](engine::Vector3 position) { state->SetTargetPosition(position); })
            .AddTo(*view);
    }
    if (_playerState) {
        _playerState->PlayAttack();
    }
}

engine::Task<void> BattleEntryPoint::EnemyAttackAsync(float damage, engine::CancellationToken ct) {
    EnemyAttackInitParam param(mainCanvas_.GetLocator(LocatorType::Player),
                               std::string(EnemyAttackTemplate::Address), damage);
    // The attack lands its damage on what its collider meets; nothing else is done with it here.
    auto created = enemyAttackFactory_.Create(std::move(param), ct);
    co_await std::move(created);
}

void BattleEntryPoint::OnPlayerStatusChanged(PlayerLifeStatus status) {
    if (status != PlayerLifeStatus::Dead || IsPhase(BattlePhase::GameOver) || disposed_) {
        return;
    }
    // Set before the phase changes, because the game-over flow later reads this count and lowers
    // it if the deck is smaller: 3 required with 2 cards left becomes 2.
    carryOverState_->SetRequiredCount(playerStatusState_->CarryOverCount().Value());
    phaseState_.SetGameOver();
}

} // namespace Orrin::Game::Quillon::Battle

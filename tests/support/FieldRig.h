#pragma once
// The battlefield running on its own, for the field tests and the field benchmark (no test framework
// here): a root holding the shipped master data and sound effects, a scene with the main camera and
// the battle's heads-up canvas, a battle scope under the root scope with the unit factories, the
// money box and background states with their presenters and the canvas as IMainCanvas, and
// FieldDriver, which wires the units as the battle's entry point does in combat: an activated card's
// attack aimed at the nearest living enemy, each enemy's swing made an attack on the player, each
// dead enemy paying one coin. The rig owns the scope, the states it registers and the driver; the
// scene objects belong to the engine's scene. The root, the card list and the clocks are
// process-wide: the test reset clears them (the benchmark runs it before each rig).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Context.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/background/BattleBgPresenter.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BattleBgView.h"
#include "game/battle/units/damagetext/DamageTextFactory.h"
#include "game/battle/units/damagetext/IDamageTextFactory.h"
#include "game/battle/units/enemy/EnemyFactory.h"
#include "game/battle/units/enemy/EnemyInitParam.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/IEnemyFactory.h"
#include "game/battle/units/enemyattack/EnemyAttackFactory.h"
#include "game/battle/units/enemyattack/EnemyAttackInitParam.h"
#include "game/battle/units/enemyattack/EnemyAttackTemplate.h"
#include "game/battle/units/enemyattack/IEnemyAttackFactory.h"
#include "game/battle/units/hiteffect/HitEffectFactory.h"
#include "game/battle/units/hiteffect/IHitEffectFactory.h"
#include "game/battle/units/moneybox/MoneyBoxPresenter.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/player/IPlayerFactory.h"
#include "game/battle/units/player/PlayerFactory.h"
#include "game/battle/units/player/PlayerInitParam.h"
#include "game/battle/units/player/PlayerLifeStatus.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/playerattack/IPlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackFactory.h"
#include "game/battle/units/playerattack/PlayerAttackInitParam.h"
#include "game/battle/units/playerattack/PlayerAttackState.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"
#include "game/master/BattleConstants.h"
#include "game/master/CardData.h"
#include "game/master/EnemyListParser.h"
#include "game/master/EnemyMaster.h"
#include "game/master/MasterManager.h"
#include "game/master/StageWaveData.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/SoundUtility.h"
#include "tests/support/BattleStage.h"

namespace fieldrig {

namespace Battle = Orrin::Game::Quillon::Battle;

inline constexpr float Frame = 1.0f / 60.0f;
inline const engine::Color Backdrop{0.09f, 0.12f, 0.20f, 1.0f};

// One card's attack as the driver threw it: the card, the enemy it was aimed at (by instance id; -1
// when none was left and the attack was dropped) and what the factory made (empty when dropped).
struct ThrowRecord {
    std::int64_t Frame = 0;
    int CardId = 0;
    int TargetInstanceId = -1;
    Battle::IPlayerAttackFactory::Created Made;
};
// One enemy swing turned into an attack on the player.
struct EnemyAttackRecord {
    std::int64_t Frame = 0;
    int EnemyInstanceId = 0;
    float Damage = 0.0f;
    Battle::IEnemyAttackFactory::Created Made;
};
// One enemy's death and the coin it paid.
struct DeathRecord {
    std::int64_t Frame = 0;
    int EnemyInstanceId = 0;
    engine::Vector3 Position;
    int MoneyAfter = 0;
};

// Stands in for the battle entry point's combat wiring. Holds the battle scope's factories, the
// canvas and the money box state by reference (the rig keeps them longer); the destructor cancels
// what it started (a create still loading then ends without touching the driver) and ends its
// subscriptions.
class FieldDriver {
public:
    FieldDriver(engine::di::Resolver& battle, Battle::IMainCanvas& canvas, Battle::MoneyBoxState& money)
        : playerFactory_(battle.Resolve<Battle::IPlayerFactory>()),
          enemyFactory_(battle.Resolve<Battle::IEnemyFactory>()),
          playerAttackFactory_(battle.Resolve<Battle::IPlayerAttackFactory>()),
          enemyAttackFactory_(battle.Resolve<Battle::IEnemyAttackFactory>()), canvas_(canvas), money_(money) {
    }
    ~FieldDriver() {
        cancellation_.Cancel();
        subscriptions_.Dispose();
    }
    FieldDriver(const FieldDriver&) = delete;
    FieldDriver& operator=(const FieldDriver&) = delete;

    // The player under the Player locator, at full HP; watched for its death.
    engine::Task<void> CreatePlayerAsync(int maxHp) {
        engine::CancellationToken ct = cancellation_.Token();
        std::shared_ptr<Battle::PlayerState> player =
            co_await playerFactory_.Create(Battle::PlayerInitParam(Locator(Battle::LocatorType::Player)), ct);
        player_ = player;
        player->SetHp(maxHp, static_cast<float>(maxHp));
        subscriptions_.Add(player->Status().Subscribe([this](Battle::PlayerLifeStatus status) {
            if (status == Battle::PlayerLifeStatus::Dead && playerDeadFrame_ < 0) {
                playerDeadFrame_ = engine::Time::FrameCount();
            }
        }));
    }

    // The battle's wave spawn: one drawn height rate per enemy (0..9999 over 10000, ascending), the
    // enemies made one after another in list order, then each watched. The enemy root goes back to
    // its start off-screen right first, as a wave build does; `enemyRootX` moves it elsewhere.
    engine::Task<void> SpawnEnemiesAsync(std::vector<int> enemyIds, float enemyRootX) {
        if (engine::RectTransform* root = Locator(Battle::LocatorType::EnemyRoot)) {
            root->SetLocalPosition({enemyRootX, 0.0f, 0.0f});
        }
        enemies_.clear();
        deadEnemyCount_ = 0;
        co_await AddEnemiesAsync(std::move(enemyIds));
    }
    // More enemies for the wave in hand (the benchmark keeps its wave full this way), made and
    // watched as a spawn makes them.
    engine::Task<void> AddEnemiesAsync(std::vector<int> enemyIds) {
        engine::CancellationToken ct = cancellation_.Token();
        std::vector<float> rates;
        for (std::size_t i = 0; i < enemyIds.size(); ++i) {
            rates.push_back(static_cast<float>(engine::Random::Shared().Range(0, 10000)) / 10000.0f);
        }
        std::sort(rates.begin(), rates.end());
        std::vector<std::shared_ptr<Battle::EnemyState>> made;
        for (std::size_t i = 0; i < enemyIds.size(); ++i) {
            std::shared_ptr<Battle::EnemyState> enemy = co_await CreateEnemyAsync(enemyIds[i], rates[i], ct);
            enemies_.push_back(enemy);
            made.push_back(enemy);
        }
        for (const std::shared_ptr<Battle::EnemyState>& enemy : made) {
            WatchEnemy(enemy);
        }
    }

    // Every living enemy sets off toward the player, as the battle phase does.
    void StartBattling() {
        for (const std::shared_ptr<Battle::EnemyState>& enemy : enemies_) {
            if (!enemy->IsDisposed()) {
                enemy->SetPhase(Battle::EnemyPhase::Move);
            }
        }
    }

    // The present, living enemy nearest the Player locator (squared distance over x, y and z; list
    // order among equals), or null.
    std::shared_ptr<Battle::EnemyState> FindNearestEnemy() {
        engine::RectTransform* player = Locator(Battle::LocatorType::Player);
        const engine::Vector3 from = player ? player->Position() : engine::Vector3::Zero();
        std::shared_ptr<Battle::EnemyState> nearest;
        float best = 0.0f;
        for (const std::shared_ptr<Battle::EnemyState>& enemy : enemies_) {
            if (!enemy || enemy->IsDisposed() || enemy->IsDead()) {
                continue;
            }
            const engine::Vector3 d = enemy->Position().Value() - from;
            const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
            if (!nearest || distance < best) {
                nearest = enemy;
                best = distance;
            }
        }
        return nearest;
    }

    // An activated card: its attack at the nearest living enemy, following that enemy for as long as
    // the attack exists; dropped (recorded with target -1) when no enemy is left.
    engine::Task<void> CardAttackAsync(int cardId) {
        engine::CancellationToken ct = cancellation_.Token();
        const std::int64_t frame = engine::Time::FrameCount();
        std::shared_ptr<Battle::EnemyState> target = FindNearestEnemy();
        if (!target) {
            throws_.push_back({frame, cardId, -1, {}});
            co_return;
        }
        const std::shared_ptr<const Orrin::Game::CardData> card = Orrin::Game::CardData::FindById(cardId);
        if (!card) {
            throw std::runtime_error("the shipped masters have no card " + std::to_string(cardId));
        }
        Battle::PlayerAttackInitParam param(
            Locator(Battle::LocatorType::PlayerAttack), card->AttackAssetLabel(), card->RotateSpeed(),
            static_cast<float>(card->Damage()), card->AttackType(), card->MoveType(), card->SoundId());
        Battle::IPlayerAttackFactory::Created made =
            co_await playerAttackFactory_.Create(std::move(param), ct);
        made.State->SetTargetPosition(target->Position().Value());
        if (Battle::PlayerAttackView* view = made.View.Get()) {
            std::shared_ptr<Battle::PlayerAttackState> state = made.State;
            target->Position()
                .Subscribe([state](engine::Vector3 position) { state->SetTargetPosition(position); })
                .AddTo(*view);
        }
        throws_.push_back({frame, cardId, target->InstanceId(), made});
        if (player_) {
            player_->PlayAttack();
        }
    }

    // Starts a card's attack without awaiting it, as the card's activated stream does.
    void ThrowCard(int cardId) { CardAttackAsync(cardId).Forget(); }

    const std::shared_ptr<Battle::PlayerState>& Player() const { return player_; }
    const std::vector<std::shared_ptr<Battle::EnemyState>>& Enemies() const { return enemies_; }
    const std::vector<ThrowRecord>& Throws() const { return throws_; }
    const std::vector<EnemyAttackRecord>& EnemyAttacks() const { return enemyAttacks_; }
    const std::vector<DeathRecord>& Deaths() const { return deaths_; }
    int DeadEnemyCount() const { return deadEnemyCount_; }
    // The frame the player died in; -1 while alive.
    std::int64_t PlayerDeadFrame() const { return playerDeadFrame_; }

private:
    engine::RectTransform* Locator(Battle::LocatorType type) { return canvas_.GetLocator(type); }

    engine::Task<std::shared_ptr<Battle::EnemyState>> CreateEnemyAsync(int enemyId, float yRate,
                                                                       engine::CancellationToken ct) {
        const Orrin::Game::MasterManager* master = Orrin::Game::ApplicationManager::MasterManager();
        const Orrin::Game::EnemyMasterRow* row =
            master && master->EnemyMaster() ? master->EnemyMaster()->GetById(enemyId) : nullptr;
        if (row == nullptr) {
            throw std::runtime_error("the shipped masters have no enemy " + std::to_string(enemyId));
        }
        const bool ground = row->MovementType == Battle::EnemyMovementType::Ground;
        Battle::EnemyInitParam param(
            row->ID, row->AssetLabel, row->Scale, row->Hp, row->Power, row->MovementType,
            Locator(Battle::LocatorType::EnemyRoot), Locator(Battle::LocatorType::EnemyStart),
            Locator(Battle::LocatorType::EnemyEnd),
            Locator(ground ? Battle::LocatorType::EnemyGroundTop : Battle::LocatorType::EnemySkyTop),
            Locator(ground ? Battle::LocatorType::EnemyGroundBottom : Battle::LocatorType::EnemySkyBottom),
            row->PosYRateFix >= 0.0f ? row->PosYRateFix : yRate);
        co_return co_await enemyFactory_.Create(std::move(param), ct);
    }

    void WatchEnemy(const std::shared_ptr<Battle::EnemyState>& enemy) {
        std::weak_ptr<Battle::EnemyState> weak = enemy;
        subscriptions_.Add(enemy->Phase().Subscribe([this, weak](Battle::EnemyPhase phase) {
            std::shared_ptr<Battle::EnemyState> dead = weak.lock();
            if (phase != Battle::EnemyPhase::Dead || !dead) {
                return;
            }
            money_.Add(1, false);
            money_.ShootCoin(money_.Money().Value(), dead->Position().Value());
            ++deadEnemyCount_;
            deaths_.push_back({engine::Time::FrameCount(), dead->InstanceId(), dead->Position().Value(),
                               money_.Money().Value()});
        }));
        subscriptions_.Add(enemy->OnAttack().Subscribe([this, weak](float) {
            if (std::shared_ptr<Battle::EnemyState> attacker = weak.lock()) {
                EnemyAttackAsync(attacker->InstanceId(), static_cast<float>(attacker->Power())).Forget();
            }
        }));
    }

    engine::Task<void> EnemyAttackAsync(int instanceId, float damage) {
        engine::CancellationToken ct = cancellation_.Token();
        const std::int64_t frame = engine::Time::FrameCount();
        Battle::IEnemyAttackFactory::Created made = co_await enemyAttackFactory_.Create(
            Battle::EnemyAttackInitParam(Locator(Battle::LocatorType::Player),
                                         std::string(Battle::EnemyAttackTemplate::Address), damage),
            ct);
        enemyAttacks_.push_back({frame, instanceId, damage, made});
    }

    Battle::IPlayerFactory& playerFactory_;
    Battle::IEnemyFactory& enemyFactory_;
    Battle::IPlayerAttackFactory& playerAttackFactory_;
    Battle::IEnemyAttackFactory& enemyAttackFactory_;
    Battle::IMainCanvas& canvas_;
    Battle::MoneyBoxState& money_;
    std::shared_ptr<Battle::PlayerState> player_;
    std::vector<std::shared_ptr<Battle::EnemyState>> enemies_;
    int deadEnemyCount_ = 0;
    std::int64_t playerDeadFrame_ = -1;
    std::vector<ThrowRecord> throws_;
    std::vector<EnemyAttackRecord> enemyAttacks_;
    std::vector<DeathRecord> deaths_;
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable subscriptions_; // last member: ends first
};

struct FieldRigOptions {
    // The wave by enemy id, in spawn order; empty: the shipped wave of (WorldId, StageId, WaveNo).
    std::vector<int> EnemyIds;
    int WorldId = 1;
    int StageId = 1;
    int WaveNo = 1;
    // Where the enemy root stands (canvas units, from its parent's centre): off-screen right, as a
    // wave starts, or nearer for a scene where the enemies stand in view at once.
    float EnemyRootX = 800.0f;
    int PlayerHp = 100;
    // The world's background shown (0: none asked for).
    int BgId = 1;
    std::string Title = "STAGE 1-1  WAVE 1";
};

// Builds the battlefield in `engine` at construction, stepping 1/60 s frames until the master data,
// the sounds, the player and the wave are there; throws std::runtime_error naming what did not come.
// The enemies stand where they were placed until StartBattling.
class FieldRig {
public:
    // At most this many frames for each wait of the set-up.
    static constexpr int SetupFrameLimit = 240;

    explicit FieldRig(engine::Engine& engine, FieldRigOptions options = {}) : engine_(engine) {
        InstallRoot();
        BuildScene();
        mainCanvas_->SetBattleTitle(options.Title);
        OpenBattleScope();
        driver_ = std::make_unique<FieldDriver>(scope_->GetResolver(), ResolvedCanvas(), *money_);
        if (options.BgId > 0) {
            background_->ChangeBg(options.BgId);
        }
        Await(driver_->CreatePlayerAsync(options.PlayerHp), "the player");
        if (options.EnemyIds.empty()) {
            options.EnemyIds = WaveEnemyIds(options.WorldId, options.StageId, options.WaveNo);
        }
        Await(driver_->SpawnEnemiesAsync(options.EnemyIds, options.EnemyRootX), "the wave's enemies");
    }
    ~FieldRig() {
        driver_.reset();
        if (scope_ != nullptr) {
            scope_->Dispose();
        }
        Battle::BattleClocks::ResetAll();
    }
    FieldRig(const FieldRig&) = delete;
    FieldRig& operator=(const FieldRig&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_.Step(Frame);
            TallySounds();
        }
    }
    // Steps until `done` holds after a frame, at most `limit` frames; answers whether it held.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            Step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    FieldDriver& Driver() { return *driver_; }
    Battle::PlayerState& Player() { return *driver_->Player(); }
    Battle::MoneyBoxState& Money() { return *money_; }
    Battle::BattleBgState& Background() { return *background_; }
    Battle::MainCanvas& Canvas() { return *mainCanvas_; }
    engine::ui::Canvas& UiCanvas() { return *uiCanvas_; }
    engine::di::Scope& Scope() { return *scope_; }
    Battle::IMainCanvas& ResolvedCanvas() { return scope_->GetResolver().Resolve<Battle::IMainCanvas>(); }
    engine::RectTransform& Locator(Battle::LocatorType type) {
        engine::RectTransform* locator = mainCanvas_->GetLocator(type);
        if (locator == nullptr) {
            throw std::runtime_error("the main canvas has no locator " +
                                     std::string(Battle::LocatorTypeNames[static_cast<std::size_t>(type)]));
        }
        return *locator;
    }
    // Where a world point shows: screen (and, at the reference size, canvas) pixels from the
    // bottom-left.
    engine::Vector2 ScreenPoint(engine::Vector3 world) const { return uiCanvas_->WorldToScreen(world); }

    // How many times `id` started playing since the rig was built: each player's handle counts once,
    // seen after any frame it plays in.
    int PlaysOf(Orrin::Game::SoundEffectId id) const {
        const auto found = plays_.find(std::string(Orrin::Game::SoundUtility::SoundNameOf(id)));
        return found == plays_.end() ? 0 : static_cast<int>(found->second.size());
    }

    // The components of type T on the direct children of a locator (the layers the units go under).
    template <class T> std::vector<T*> ChildrenWith(Battle::LocatorType type) {
        std::vector<T*> found;
        engine::SceneObject& layer = Locator(type).GetSceneObject();
        for (std::size_t i = 0; i < layer.ChildCount(); ++i) {
            if (T* component = layer.Child(i).GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }

    // The first object named `name` under `root`, depth first; null when there is none.
    static engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (engine::SceneObject* found = FindByName(root.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    // The shipped wave's enemy ids, in text order.
    static std::vector<int> WaveEnemyIds(int worldId, int stageId, int waveNo) {
        const std::optional<Orrin::Game::StageWaveData> wave =
            Orrin::Game::StageWaveData::Find(worldId, stageId, waveNo);
        if (!wave) {
            throw std::runtime_error("the shipped masters have no wave " + std::to_string(worldId) + "-" +
                                     std::to_string(stageId) + "-" + std::to_string(waveNo));
        }
        return Orrin::Game::EnemyListParser::Parse(wave->Enemies(), 10);
    }

private:
    // The root as the start-up leaves it: the shipped master data loaded, the card list built, the
    // sound manager holding every effect and the shipped physics layers.
    void InstallRoot() {
        const battlestage::ShippedRoot root = battlestage::InstallShippedRoot(
            "the field rig",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            SetupFrameLimit);
        master_ = root.master;
        soundManager_ = root.sounds;
    }

    void BuildScene() {
        mainCanvas_ = &battlestage::BuildBattleScene(Backdrop);
        uiCanvas_ = mainCanvas_->GetSceneObject().GetComponent<engine::ui::Canvas>();
        if (mainCanvas_->MoneyBoxView() == nullptr || mainCanvas_->BattleBgView() == nullptr) {
            throw std::runtime_error("the main canvas has no money box or no background");
        }
    }

    // The battle scope's part the battlefield needs; the money box and background presenters are
    // made here (the battle makes them through the canvas's injection, with the speed button's).
    void OpenBattleScope() {
        money_ = std::make_shared<Battle::MoneyBoxState>();
        background_ = std::make_shared<Battle::BattleBgState>();
        scope_ =
            &engine::di::RootScope::Get().GetResolver().CreateScope([this](engine::di::ContainerBuilder& b) {
                b.RegisterInstance(*mainCanvas_).As<Battle::IMainCanvas>();
                b.RegisterInstance(money_);
                b.RegisterInstance(*mainCanvas_->MoneyBoxView());
                b.Register<Battle::MoneyBoxPresenter>(engine::di::Lifetime::Singleton);
                b.RegisterInstance(background_);
                b.RegisterInstance(*mainCanvas_->BattleBgView());
                b.Register<Battle::BattleBgPresenter>(engine::di::Lifetime::Singleton);
                b.Register<Battle::PlayerFactory>(engine::di::Lifetime::Singleton)
                    .As<Battle::IPlayerFactory>();
                b.Register<Battle::EnemyFactory>(engine::di::Lifetime::Singleton).As<Battle::IEnemyFactory>();
                b.Register<Battle::PlayerAttackFactory>(engine::di::Lifetime::Singleton)
                    .As<Battle::IPlayerAttackFactory>();
                b.Register<Battle::EnemyAttackFactory>(engine::di::Lifetime::Singleton)
                    .As<Battle::IEnemyAttackFactory>();
                b.Register<Battle::HitEffectFactory>(engine::di::Lifetime::Singleton)
                    .As<Battle::IHitEffectFactory>();
                b.Register<Battle::DamageTextFactory>(engine::di::Lifetime::Singleton)
                    .As<Battle::IDamageTextFactory>();
            });
        scope_->GetResolver().Resolve<Battle::MoneyBoxPresenter>();
        scope_->GetResolver().Resolve<Battle::BattleBgPresenter>();
    }

    void Await(engine::Task<void> task, const std::string& what) {
        if (!task.IsDone() && !StepUntil([&task] { return task.IsDone(); }, SetupFrameLimit)) {
            throw std::runtime_error(what + " did not come in time");
        }
        task.Result(); // rethrows the factory's error
    }

    void TallySounds() {
        if (soundManager_ == nullptr) {
            return;
        }
        for (const auto& player : soundManager_->Players()) {
            if (player && player->IsPlaying()) {
                plays_[player->GetSoundName()].insert(player->HandleId());
            }
        }
    }

    engine::Engine& engine_;
    std::shared_ptr<Orrin::Game::MasterManager> master_;
    Orrin::Game::SoundManager* soundManager_ = nullptr; // the scene's, alive while the engine is
    Battle::MainCanvas* mainCanvas_ = nullptr;          // the scene's, alive while the engine is
    engine::ui::Canvas* uiCanvas_ = nullptr;
    std::shared_ptr<Battle::MoneyBoxState> money_;
    std::shared_ptr<Battle::BattleBgState> background_;
    engine::di::Scope* scope_ = nullptr; // the root scope's child; disposed by the rig
    std::unique_ptr<FieldDriver> driver_;
    std::map<std::string, std::set<std::uint32_t>> plays_;
};

} // namespace fieldrig

#pragma once
// The real battle scene on the shipped assets, without the boot (no test framework here): a test
// save folder, the battle stage's shipped root (master data, sounds, card list, application root
// marked initialized), then BattleScene::Build() into the active scene, whose scope starts the
// real BattleEntryPoint at the next frame. Options edit the fresh save's JSON and the loaded master
// tables before the battle starts. BattleProbe reads a built battle scope (phase, deck counts, money,
// kills) for this rig and for a battle loaded through the boot. The scene objects belong to the
// engine; the root, the card list, the clocks and the store are process-wide: the test reset clears
// them. Failures throw std::runtime_error naming what did not come.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/di/Resolver.h"
#include "engine/di/RootScope.h"
#include "engine/platform/FileSystem.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/storage/LocalPrefs.h"
#include "game/battle/flow/BattleEntryPoint.h"
#include "game/battle/flow/BattleLifetimeScope.h"
#include "game/battle/flow/BattleScene.h"
#include "game/battle/flow/deck/BattleDeckState.h"
#include "game/battle/flow/phase/BattlePhase.h"
#include "game/battle/flow/phase/BattlePhaseState.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"
#include "game/master/MasterManager.h"
#include "game/save/SaveData.h"
#include "game/save/SaveDataManager.h"
#include "tests/support/BattleStage.h"
#include "tests/support/TempFolder.h"

namespace battlerig {

namespace Battle = Orrin::Game::Quillon::Battle;

inline constexpr float Frame = 1.0f / 60.0f;

// Reads a built battle scope: what the flow holds and the shared states everybody sees.
class BattleProbe {
public:
    explicit BattleProbe(Battle::BattleLifetimeScope& scope) : scope_(scope) {}

    // The battle scope of the loaded scene named `sceneName`: the root object carrying the scope.
    // Null while no such scene is loaded or its scope is not built.
    static Battle::BattleLifetimeScope*
    FindLoadedScope(std::string_view sceneName = Battle::BattleScene::SceneName) {
        engine::Scene* scene = engine::Engine::Current().FindScene(std::string(sceneName));
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::SceneObject* root : scene->Roots()) {
            if (auto* scope = root->GetComponent<Battle::BattleLifetimeScope>()) {
                return scope->IsBuilt() && scope->GetScope() != nullptr ? scope : nullptr;
            }
        }
        return nullptr;
    }

    engine::di::Resolver& Resolver() { return scope_.GetResolver(); }
    template <class T> T& Get() { return Resolver().Resolve<T>(); }

    Battle::BattleEntryPoint& Flow() { return Get<Battle::BattleEntryPoint>(); }
    Battle::BattlePhaseState& PhaseState() { return Get<Battle::BattlePhaseState>(); }
    Battle::BattlePhase Phase() { return PhaseState().Phase().Value(); }
    Battle::BattleDeckState& Deck() { return Get<Battle::BattleDeckState>(); }
    int Money() { return Get<Battle::MoneyBoxState>().Money().Value(); }
    // Dead enemies of the current wave.
    int Kills() {
        const auto& enemies = Flow().EnemyStates();
        return static_cast<int>(std::count_if(enemies.begin(), enemies.end(),
                                              [](const auto& enemy) { return enemy && enemy->IsDead(); }));
    }
    Battle::MainCanvas& Canvas() {
        Battle::MainCanvas* canvas = scope_.GetMainCanvas();
        if (canvas == nullptr) {
            throw std::runtime_error("the battle scope has no main canvas");
        }
        return *canvas;
    }

private:
    Battle::BattleLifetimeScope& scope_;
};

struct BattleRigOptions {
    // Edits the fresh save (the whole tree, keys as stored) before the battle reads it.
    std::function<void(nlohmann::json&)> EditSave;
    // Edits the loaded master tables before the battle reads them (the tables are the root's).
    std::function<void(Orrin::Game::MasterManager&)> EditMasters;
    // Steps until the phase leaves Initializing (BattlePrepare or later) before the constructor
    // returns.
    bool WaitForStart = true;
};

class BattleRig {
public:
    static constexpr int SetupFrameLimit = 240;

    explicit BattleRig(engine::Engine& engine, BattleRigOptions options = {}) : engine_(engine) {
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        KestrelFramework::Fw::LocalPrefs::Init();
        const battlestage::ShippedRoot root = battlestage::InstallShippedRoot(
            "the battle rig",
            [this](const std::function<bool()>& done, int limit) { return StepUntil(done, limit); },
            SetupFrameLimit);
        master_ = root.master;
        if (options.EditMasters) {
            options.EditMasters(*master_);
        }
        auto& save = engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
        save.Load();
        if (options.EditSave) {
            const std::string key(Orrin::Game::SaveData::SaveDataKey);
            nlohmann::json tree =
                nlohmann::json::parse(KestrelFramework::Fw::LocalPrefs::GetString(key).value());
            options.EditSave(tree);
            KestrelFramework::Fw::LocalPrefs::SetString(key, tree.dump());
        }
        scope_ = &Battle::BattleScene::Build();
        probe_ = std::make_unique<BattleProbe>(*scope_);
        // Before the flow subscribes: a nested transition reaches a later subscriber before the
        // outer one does, so only a subscriber ahead of the flow sees the phases in their order.
        phaseWatch_ = probe_->PhaseState().Phase().AsObservable().Skip(1).Subscribe(
            [this](Battle::BattlePhase phase) { phases_.push_back(phase); });
        if (options.WaitForStart &&
            !StepUntil([this] { return probe_->Phase() != Battle::BattlePhase::Initializing; },
                       SetupFrameLimit)) {
            throw std::runtime_error("the battle did not start in time");
        }
    }
    BattleRig(const BattleRig&) = delete;
    BattleRig& operator=(const BattleRig&) = delete;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine_.Step(Frame);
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

    BattleProbe& Probe() { return *probe_; }
    // Every phase entered since the scope was built, in the order entered.
    const std::vector<Battle::BattlePhase>& Phases() const { return phases_; }
    Battle::BattleLifetimeScope& Scope() { return *scope_; }
    Orrin::Game::MasterManager& Masters() { return *master_; }
    Orrin::Game::SaveDataManager& Save() {
        return engine::di::RootScope::Get().GetResolver().Resolve<Orrin::Game::SaveDataManager>();
    }

    // Ends the battle scope as an unload does: its object goes at the end of the next frame.
    void EndScope() {
        phaseWatch_.Dispose();
        engine::SceneObject::Destroy(scope_->GetSceneObject());
        Step();
    }

private:
    engine::Engine& engine_;
    enginetest::TempFolder data_;
    std::shared_ptr<Orrin::Game::MasterManager> master_;
    Battle::BattleLifetimeScope* scope_ = nullptr; // the scene's
    std::unique_ptr<BattleProbe> probe_;
    std::vector<Battle::BattlePhase> phases_;
    engine::Subscription phaseWatch_;
};

} // namespace battlerig

#pragma once
// Shared set-up of the enemy tests: the shipped master data (with test rows added to EnemyMaster on
// demand) and art, the main camera and the battle's heads-up canvas with its enemy locators, and a
// battle scope under the root scope holding the real enemy factory and the canvas as IMainCanvas.
// Frames are 1/64 s, so the enemy's timings sum exactly; the shared random generator is seeded.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/enemy/EnemyFactory.h"
#include "game/battle/units/enemy/EnemyInitParam.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/EnemyView.h"
#include "game/battle/units/enemy/IEnemyFactory.h"
#include "game/master/EnemyMaster.h"
#include "game/master/MasterManager.h"
#include "game/time/GameTime.h"
#include "support/EngineFixture.h"

namespace enemytest {

using namespace Orrin::Game::Quillon::Battle;
using engine::Vector3;
using Orrin::Game::EnemyMasterRow;

inline constexpr float Frame = 1.0f / 64.0f;

class EnemyFixture : public enginetest::EngineFixture {
protected:
    EnemyFixture() {
        engine::Random::SeedShared(20270104);
        Orrin::Game::RegisterGameAssets();
        engine::SpriteFactory::RegisterLoader();
        EXPECT_TRUE(engine::Assets::LoadCatalog());
        master = std::make_shared<Orrin::Game::MasterManager>();
        Orrin::Game::ApplicationManager::InstallForTests(master, true);
        auto load = master->LoadAllAsync();
        for (int i = 0; i < 10 && !load.IsDone(); ++i) {
            Step(Frame);
        }
        EXPECT_TRUE(load.IsDone() && !load.IsFaulted());
        BattleClocks::ResetAll();

        engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(MainCanvasTemplate::WorldHeight / 2.0f);
        camera.SetBackgroundColor({0.09f, 0.12f, 0.20f, 1.0f});
        canvas = &MainCanvasTemplate::Build(nullptr);

        battleScope =
            &engine::di::RootScope::Get().GetResolver().CreateScope([this](engine::di::ContainerBuilder& b) {
                b.Register<EnemyFactory>(engine::di::Lifetime::Singleton).As<IEnemyFactory>();
                b.RegisterInstance(*canvas).As<IMainCanvas>();
            });
        factory = &battleScope->GetResolver().Resolve<IEnemyFactory>();
    }
    ~EnemyFixture() override {
        if (battleScope != nullptr) {
            battleScope->Dispose();
        }
        BattleClocks::ResetAll();
        Orrin::Game::GameTime::ResetPause();
    }

    engine::RectTransform& Locator(LocatorType type) const { return *canvas->GetLocator(type); }
    Orrin::Game::EnemyMaster& Table() const {
        return const_cast<Orrin::Game::EnemyMaster&>(*master->EnemyMaster());
    }
    // A copy of shipped row `id` under `newId`, changed by `edit`, added to the table.
    int AddRow(int id, int newId, const std::function<void(EnemyMasterRow&)>& edit) {
        EnemyMasterRow row = *Table().GetById(id);
        row.ID = newId;
        edit(row);
        Table().Rows.push_back(row);
        return newId;
    }

    EnemyInitParam Param(int enemyId, float rate = 0.5f) const {
        const EnemyMasterRow& row = *Table().GetById(enemyId);
        const bool sky = row.MovementType == EnemyMovementType::Sky;
        return EnemyInitParam(row.ID, row.AssetLabel, row.Scale, row.Hp, row.Power, row.MovementType,
                              &Locator(LocatorType::EnemyRoot), &Locator(LocatorType::EnemyStart),
                              &Locator(LocatorType::EnemyEnd),
                              &Locator(sky ? LocatorType::EnemySkyTop : LocatorType::EnemyGroundTop),
                              &Locator(sky ? LocatorType::EnemySkyBottom : LocatorType::EnemyGroundBottom),
                              rate);
    }

    // Creates the enemy and steps until it is made; fails the test when it is not.
    std::shared_ptr<EnemyState> Make(int enemyId, float rate = 0.5f) {
        auto made = factory->Create(Param(enemyId, rate), {});
        for (int i = 0; i < 20 && !made.IsDone(); ++i) {
            Step(Frame);
        }
        EXPECT_TRUE(made.IsDone() && !made.IsFaulted());
        return made.IsDone() && !made.IsFaulted() ? made.Result() : nullptr;
    }

    // Every enemy view under the enemy root, in sibling order, inactive ones included.
    std::vector<EnemyView*> Views() const {
        std::vector<EnemyView*> views;
        engine::SceneObject& root = Locator(LocatorType::EnemyRoot).GetSceneObject();
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (auto* view = root.Child(i).GetComponent<EnemyView>()) {
                views.push_back(view);
            }
        }
        return views;
    }
    EnemyView* ViewOf(const EnemyState& state) const {
        for (EnemyView* view : Views()) {
            if (view->InstanceId() == state.InstanceId()) {
                return view;
            }
        }
        return nullptr;
    }

    void Steps64(int count) { Steps(count, Frame); }

    std::shared_ptr<Orrin::Game::MasterManager> master;
    MainCanvas* canvas = nullptr;
    engine::di::Scope* battleScope = nullptr;
    IEnemyFactory* factory = nullptr;
};

} // namespace enemytest

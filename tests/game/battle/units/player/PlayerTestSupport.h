#pragma once
// Shared set-up of the player character's tests: the catalogue with the generated art (loads take
// one frame), the engine's layers and trigger matrix from the shipped settings, the battle's HUD
// canvas under a 10-unit camera, and a battle scope under the root scope holding the real player
// factory behind its interface. Helpers make the player under the canvas's Player locator.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/Lifetime.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/player/IPlayerFactory.h"
#include "game/battle/units/player/PlayerFactory.h"
#include "game/battle/units/player/PlayerInitParam.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/player/PlayerTemplate.h"
#include "game/battle/units/player/PlayerView.h"

namespace playertest {

using namespace Orrin::Game::Quillon::Battle;

class PlayerFixture : public hudtest::HudFixture {
protected:
    PlayerFixture() {
        LoadArt();
        engine::Assets::SetLatencyFrames(1);
        engine::Layers::Apply(engine::EngineSettings::Load());
        auto& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(MainCanvasTemplate::WorldHeight / 2.0f);
        camera.SetBackgroundColor({0.30f, 0.55f, 0.80f, 1.0f});
        canvas = &MainCanvasTemplate::Build(nullptr);
    }
    ~PlayerFixture() override {
        if (battleScope != nullptr) {
            battleScope->Dispose();
        }
    }

    // The battle scope with the real factory; `registerTemplate` false leaves the template's address
    // to the test.
    void OpenBattleScope(bool registerTemplate = true) {
        if (registerTemplate) {
            PlayerTemplate::Register();
        }
        battleScope =
            &engine::di::RootScope::Get().GetResolver().CreateScope([](engine::di::ContainerBuilder& b) {
                b.Register<PlayerFactory>(engine::di::Lifetime::Singleton).As<IPlayerFactory>();
            });
        factory = &battleScope->GetResolver().Resolve<IPlayerFactory>();
    }

    engine::RectTransform& PlayerLocator() const { return *canvas->GetLocator(LocatorType::Player); }

    engine::Task<std::shared_ptr<PlayerState>> Create(engine::CancellationToken ct = {}) {
        return factory->Create(PlayerInitParam(&PlayerLocator()), ct);
    }

    // The player made and in place: its state, and its view found under the Player locator.
    std::shared_ptr<PlayerState> MakePlayer() {
        auto made = Create();
        for (int i = 0; i < 5 && !made.IsDone(); ++i) {
            Step(kFrame64);
        }
        EXPECT_TRUE(made.IsDone());
        if (!made.IsDone() || made.IsFaulted()) {
            return nullptr;
        }
        view = ViewUnderLocator();
        return made.Result();
    }

    PlayerView* ViewUnderLocator() const {
        engine::SceneObject& locator = PlayerLocator().GetSceneObject();
        for (std::size_t i = 0; i < locator.ChildCount(); ++i) {
            if (auto* found = locator.Child(i).GetComponent<PlayerView>()) {
                return found;
            }
        }
        return nullptr;
    }

    MainCanvas* canvas = nullptr;
    engine::di::Scope* battleScope = nullptr;
    IPlayerFactory* factory = nullptr;
    PlayerView* view = nullptr;
};

} // namespace playertest

#pragma once
// A small battlefield for the enemy attack and hit effect tests: the root's sound manager with every
// effect loaded, a main camera, the battle's heads-up canvas with its locators, and a battle scope
// under the root scope holding the canvas as IMainCanvas and whatever the test registers. Also a
// stand-in for the player: a damageable on the Player layer under the Player locator, recording
// the damage it takes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/di/Scope.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/menus/maincanvas/LocatorType.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/hit/IDamageable.h"
#include "game/master/MasterManager.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/SoundUtility.h"
#include "game/time/GameTime.h"
#include "support/EngineFixture.h"

namespace unitscenetest {

using namespace Orrin::Game::Quillon::Battle;
using engine::Vector3;

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (std::fabs(actual.x - expected.x) > tolerance || std::fabs(actual.y - expected.y) > tolerance ||
        std::fabs(actual.z - expected.z) > tolerance) {
        return ::testing::AssertionFailure()
               << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
               << ", " << expected.y << ", " << expected.z << ")";
    }
    return ::testing::AssertionSuccess();
}

// Something on the Player layer that records each TakeDamage.
class FakeDamageable final : public engine::Component, public IDamageable {
public:
    std::int32_t DamageableId() const override { return id; }
    void TakeDamage(float amount) override { taken.push_back(amount); }

    std::int32_t id = PlayerDamageableId;
    std::vector<float> taken;
};

class UnitSceneFixture : public enginetest::EngineFixture {
protected:
    UnitSceneFixture() {
        Orrin::Game::RegisterGameAssets();
        engine::SpriteFactory::RegisterLoader();
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        EXPECT_TRUE(engine::Assets::LoadCatalog());
        // The battle's layers and trigger matrix: enemy attacks meet only the player.
        engine::Layers::Apply(engine::EngineSettings::Load());
        InstallRoot();
        BattleClocks::ResetAll();

        engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(MainCanvasTemplate::WorldHeight / 2.0f);
        camera.SetBackgroundColor(engine::Color(0.09f, 0.12f, 0.20f, 1.0f));
        mainCanvas = &MainCanvasTemplate::Build(nullptr);
    }
    ~UnitSceneFixture() override {
        if (battleScope != nullptr) {
            battleScope->Dispose();
        }
        BattleClocks::ResetAll();
        Orrin::Game::GameTime::SetTimeScale(1.0f);
    }

    // The battle scope with the canvas and whatever else the test registers.
    engine::di::Scope& BattleScope(const std::function<void(engine::di::ContainerBuilder&)>& more) {
        battleScope =
            &engine::di::RootScope::Get().GetResolver().CreateScope([&](engine::di::ContainerBuilder& b) {
                b.RegisterInstance(*mainCanvas).As<IMainCanvas>();
                more(b);
            });
        return *battleScope;
    }

    engine::RectTransform& Locator(LocatorType type) {
        engine::RectTransform* locator = mainCanvas->GetLocator(type);
        EXPECT_NE(locator, nullptr);
        return *locator;
    }

    // A damageable box of `size` canvas units at local `at` under the Player locator.
    FakeDamageable& AddPlayer(engine::Vector2 at = {0.0f, 0.0f}, engine::Vector2 size = {160.0f, 200.0f}) {
        engine::SceneObject& object =
            engine::SceneObject::CreateUI("FakePlayer", &Locator(LocatorType::Player).GetSceneObject());
        object.SetLayer(BattleLayers::Player);
        engine::RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        object.AddComponent<engine::BoxCollider2D>().SetSize(size);
        return object.AddComponent<FakeDamageable>();
    }

    // How many players of the pool hold the effect's sound now.
    std::size_t PlayersOf(Orrin::Game::SoundEffectId id) const {
        return soundManager->FindPlayersBySoundName(std::string(Orrin::Game::SoundUtility::SoundNameOf(id)))
            .size();
    }

    MainCanvas* mainCanvas = nullptr; // the scene's
    engine::di::Scope* battleScope = nullptr;
    Orrin::Game::SoundManager* soundManager = nullptr;

private:
    void InstallRoot() {
        auto& context = engine::SceneObject::Create("Context", nullptr, false)
                            .AddComponent<KestrelFramework::Fw::Context>();
        auto managerTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
            std::string(Orrin::Game::SoundManagerTemplateAddress));
        EXPECT_TRUE(managerTemplate);
        soundManager = managerTemplate.Value()->Instantiate()->GetComponent<Orrin::Game::SoundManager>();
        soundManager->Initialize(context);
        Orrin::Game::ApplicationManager::InstallForTests(std::make_shared<Orrin::Game::MasterManager>(), true,
                                                         soundManager);
        auto preload = Orrin::Game::SoundUtility::PreloadAllAsync();
        Steps(2, kFrame64);
        EXPECT_TRUE(preload.IsDone() && !preload.IsFaulted());
    }
};

} // namespace unitscenetest

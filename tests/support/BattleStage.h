#pragma once
// What every battle test scene stands on (no test framework here, so the benchmarks use it too):
// the game's assets and catalogue, silent audio and the shipped physics layers; a test application
// root holding the shipped master data and sound effects, loaded; the card list; and the main
// camera over the battle's heads-up canvas. The root and the card list are process-wide: the test
// reset clears them. Failures throw std::runtime_error naming the rig that asked.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/core/Context.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundUtility.h"

namespace battlestage {

struct ShippedRoot {
    std::shared_ptr<Orrin::Game::MasterManager> master;
    Orrin::Game::SoundManager* sounds = nullptr; // the scene's, alive while the engine is
};

// Steps frames until the predicate holds, at most `limit`; answers whether it held.
using StepUntil = std::function<bool(const std::function<bool()>& done, int limit)>;

inline ShippedRoot InstallShippedRoot(const std::string& who, const StepUntil& stepUntil, int frameLimit) {
    Orrin::Game::RegisterGameAssets();
    engine::SpriteFactory::RegisterLoader();
    engine::AudioSystem::Open(true);
    engine::AudioSystem::RegisterAssetLoaders();
    if (!engine::Assets::LoadCatalog()) {
        throw std::runtime_error(who + " cannot read the asset catalogue");
    }
    engine::Layers::Apply(engine::EngineSettings::Load("settings/engine"));
    auto& context =
        engine::SceneObject::Create("Context", nullptr, false).AddComponent<KestrelFramework::Fw::Context>();
    auto managerTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
        std::string(Orrin::Game::SoundManagerTemplateAddress));
    if (!managerTemplate) {
        throw std::runtime_error(who + " has no sound manager: " + managerTemplate.ErrorText());
    }
    ShippedRoot root;
    engine::SceneObject* managerObject = managerTemplate.Value()->Instantiate();
    root.sounds = managerObject ? managerObject->GetComponent<Orrin::Game::SoundManager>() : nullptr;
    if (root.sounds == nullptr) {
        throw std::runtime_error("the sound manager template carries no SoundManager");
    }
    root.sounds->Initialize(context);
    root.master = std::make_shared<Orrin::Game::MasterManager>();
    Orrin::Game::ApplicationManager::InstallForTests(root.master, true, root.sounds);
    auto load = root.master->LoadAllAsync();
    auto preload = Orrin::Game::SoundUtility::PreloadAllAsync();
    const auto bothDone = [&] { return load.IsDone() && preload.IsDone(); };
    const bool loaded = bothDone() || stepUntil(bothDone, frameLimit);
    if (!loaded || load.IsFaulted() || preload.IsFaulted()) {
        throw std::runtime_error(who + "'s master data or sounds did not load");
    }
    if (!Orrin::Game::CardData::BuildAll()) {
        throw std::runtime_error(who + " cannot build the card list");
    }
    return root;
}

// The main camera, framing the canvas's ten world units, and the heads-up canvas under no parent.
inline Orrin::Game::Quillon::Battle::MainCanvas& BuildBattleScene(engine::Color backdrop) {
    namespace Battle = Orrin::Game::Quillon::Battle;
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(Battle::MainCanvasTemplate::WorldHeight / 2.0f);
    camera.SetBackgroundColor(backdrop);

    Battle::MainCanvas& canvas = Battle::MainCanvasTemplate::Build(nullptr);
    if (canvas.GetSceneObject().GetComponent<engine::ui::Canvas>() == nullptr) {
        throw std::runtime_error("the main canvas builder made no canvas");
    }
    return canvas;
}

} // namespace battlestage

#include "game/app/Boot.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"

namespace Orrin::Game {

namespace {

// Stands in the system scene until the framework's start-up arrives: it says the game is up.
class SystemSceneMarker final : public engine::Component {
protected:
    void OnStart() override { engine::Log::Info("system scene started"); }
};

void BuildSystemScene(engine::Scene&) { engine::SceneObject::Create("System").AddComponent<SystemSceneMarker>(); }

engine::Task<void> LoadFirstScene(std::string name) {
    co_await engine::SceneRegistry::LoadSceneAsync(std::move(name), false);
}

} // namespace

void RegisterAllAssets(const BootConfig& config) {
    engine::AudioSystem::RegisterAssetLoaders();
    engine::SceneRegistry::Register(config.systemScene, &BuildSystemScene);
}

BootSession::BootSession(const engine::RunOptions& options, BootConfig config)
    : options_(options), config_(std::move(config)) {
    if (options_.seed) {
        engine::Random::SeedShared(*options_.seed);
    }
    if (!options_.dataDir.empty()) {
        engine::FileSystem::SetPersistentDataPath(options_.dataDir);
    }
    if (!config_.assetsRoot.empty()) {
        engine::Assets::SetRoot(config_.assetsRoot);
    }
    engine_ = std::make_unique<engine::Engine>();
    RegisterAllAssets(config_);
    if (!engine::Assets::LoadCatalog()) {
        engine::Log::Error("start-up stopped: the asset catalogue could not be read");
        return;
    }
    engine::Localization::Initialize(options_.locale);
    engine::AudioSystem::Open(options_.headless);
    LoadFirstScene(config_.systemScene).ForgetAsRoutine();
    ok_ = true;
}

BootSession::~BootSession() {
    engine_.reset();
    engine::AudioSystem::Close();
}

int BootSession::Run() {
    if (!ok_) {
        return 1;
    }
    engine::LoopOptions loop;
    loop.frames = options_.frames;
    loop.fixedDelta = options_.fixedDelta;
    engine::AppHost::Run(*engine_, loop);
    return 0;
}

int Boot(const engine::RunOptions& options, BootConfig config) {
    BootSession session(options, std::move(config));
    return session.Run();
}

} // namespace Orrin::Game

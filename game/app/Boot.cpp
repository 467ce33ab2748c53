#include "game/app/Boot.h"

#include "engine/assets/Assets.h"
#include "engine/assets/EngineSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/RootScope.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/SdlEventPump.h"
#include "engine/localization/Localization.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkAssets.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/scenes/GameSystemScene.h"
#include "game/GameAssets.h"

namespace Orrin::Game {

namespace {

// Says the system scene is up (its first start pass has run).
class SystemSceneMarker final : public engine::Component {
protected:
    void OnStart() override { engine::Log::Info("system scene started"); }
};

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& address) {
    auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(address);
    return sprite ? sprite.Value() : engine::Sprite::Placeholder(address);
}

// What the system scene shows until content scenes arrive: a camera over a few of the game's
// generated sprites, and a title, with the event system. The sprites and the title hang under the
// camera's object, so they go with it when the scene manager turns the camera off: no content
// scene's camera or canvases show them.
void BuildPlaceholder() {
    auto& system = engine::SceneObject::Create("Placeholder");
    auto& events = engine::SceneObject::Create("EventSystem", &system);
    events.AddComponent<engine::input::EventSystem>();
    events.AddComponent<engine::input::PointerInputModule>();

    auto& cameraObject = engine::SceneObject::Create("Main Camera", &system);
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(5.0f);
    camera.SetBackgroundColor(engine::Color(0.12f, 0.14f, 0.22f, 1.0f));

    const struct {
        const char* address;
        float x;
        float y;
    } sprites[] = {{"art/player", -1.6f, -1.0f},
                   {"art/slime", 1.6f, -1.0f},
                   {"art/bat", 1.6f, 1.4f},
                   {"art/coin", 0.0f, 0.3f},
                   {"art/heart", -1.6f, 1.4f}};
    for (const auto& item : sprites) {
        auto& object = engine::SceneObject::Create(item.address, &cameraObject);
        object.GetTransform().SetPosition({item.x, item.y, 0.0f});
        object.AddComponent<engine::SpriteRenderer>().SetSprite(LoadSprite(item.address));
    }

    auto& canvasObject = engine::SceneObject::CreateUI("Canvas", &cameraObject);
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& title = engine::SceneObject::CreateUI("Title", &canvasObject);
    auto& rect = *title.GetRectTransform();
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, 200.0f});
    rect.SetAnchoredPosition({0.0f, -120.0f});
    auto& text = title.AddComponent<engine::ui::Text>();
    text.SetText("Quillon");
    text.SetFontSize(110);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color(1.0f, 0.86f, 0.35f, 1.0f));
    text.SetOutlineColor(engine::Color(0.1f, 0.05f, 0.0f, 1.0f));
    text.SetOutlineWidth(4);
}

// The system scene stays loaded for the whole run. The placeholder comes first: its camera is the
// one the scene manager keeps on while no content scene is loaded, and it looks for it when the
// context creates it. The context wakes inside AddComponent, before anything of the scene starts,
// and creates the managers under its own object. The scene flow sits next to it and, once the
// analytics hub is ready, loads the splash and then the start-up scene.
void BuildSystemScene(engine::Scene&) {
    BuildPlaceholder();
    auto& system = engine::SceneObject::Create("System");
    system.AddComponent<KestrelFramework::Fw::Context>();
    auto& flow = system.AddComponent<KestrelFramework::Fw::GameSystemScene>();
    flow.OnInitialize().AddListener([] { engine::Log::Info("start-up: the context is ready"); });
    system.AddComponent<SystemSceneMarker>();
}

engine::Task<void> LoadFirstScene(std::string name) {
    co_await engine::SceneRegistry::LoadSceneAsync(std::move(name), false);
}

} // namespace

void RegisterAllAssets(const BootConfig& config) {
    engine::SpriteFactory::RegisterLoader();
    engine::AudioSystem::RegisterAssetLoaders();
    KestrelFramework::Fw::FrameworkAssets::RegisterAssets();
    RegisterGameAssets();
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
    RegisterAllAssets(config_);
    if (!engine::Assets::LoadCatalog()) {
        engine::Log::Error("start-up stopped: the asset catalogue could not be read");
        engine_ = std::make_unique<engine::Engine>();
        return;
    }
    // Without readable project settings the context could create nothing: stop here, after the
    // catalogue's line naming the file.
    if (!KestrelFramework::Fw::ProjectSettings::Instance()) {
        engine::Log::Error("start-up stopped: the project settings could not be read");
        engine_ = std::make_unique<engine::Engine>();
        return;
    }
    const auto settings = engine::EngineSettings::Load();
    engine::Layers::Apply(settings);
    engine::EngineOptions engineOptions;
    engineOptions.fixedStepNanoseconds = settings.fixedStepNanoseconds;
    engine_ = std::make_unique<engine::Engine>(engineOptions);

    if (options_.headless) {
        engine::SoftwareRendererOptions surface;
        surface.width = options_.windowWidth;
        surface.height = options_.windowHeight;
        surface.canvasWidth = settings.referenceWidth;
        surface.canvasHeight = settings.referenceHeight;
        renderer_ = engine::SoftwareRenderer::Create(surface);
    } else {
        engine::WindowRendererOptions window;
        window.width = options_.windowWidth;
        window.height = options_.windowHeight;
        window.canvasWidth = settings.referenceWidth;
        window.canvasHeight = settings.referenceHeight;
        auto windowRenderer = engine::WindowRenderer::Create(window);
        if (!windowRenderer) {
            return; // logged, with the --headless suggestion
        }
        eventPump_ = std::make_unique<engine::input::SdlEventPump>(*engine_, windowRenderer->Window());
        renderer_ = std::move(windowRenderer);
    }
    renderSystem_ = std::make_unique<engine::RenderSystem>(*engine_, renderer_.get());
    engine::Screenshot::Prepare(renderer_.get(), options_.screenshotPath);

    engine::Localization::Initialize(options_.locale);
    engine::AudioSystem::Open(options_.headless);
    LoadFirstScene(config_.systemScene).ForgetAsRoutine();
    ok_ = true;
}

BootSession::~BootSession() {
    // The application-wide scope ends first (its entry points need the engine), then the scenes,
    // while the renderer and devices they use still exist.
    engine::di::RootScope::End();
    engine_.reset();
    renderSystem_.reset();
    eventPump_.reset();
    renderer_.reset();
    engine::AudioSystem::Close();
}

int BootSession::Run() {
    if (!ok_) {
        return 1;
    }
    engine::LoopOptions loop;
    loop.frames = options_.frames;
    loop.fixedDelta = options_.fixedDelta;
    // A terminal's Ctrl+C or a service manager's stop ends the game as a closed window does.
    const engine::Subscription quitSignals = engine::QuitSignals::Install();
    engine::AppHost::Run(*engine_, loop);
    if (!options_.screenshotPath.empty() &&
        !engine::Screenshot::Write(renderer_.get(), options_.screenshotPath)) {
        return 1;
    }
    return 0;
}

int Boot(const engine::RunOptions& options, BootConfig config) {
    BootSession session(options, std::move(config));
    return session.Run();
}

} // namespace Orrin::Game

#include "game/app/ApplicationManager.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FrameTimings.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/MediationManager.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"
#include "game/app/AdsManager.h"
#include "game/app/EventLogManager.h"
#include "game/app/LoadingScreenView.h"
#include "game/sound/SoundManager.h"
#include "game/time/FadeController.h"

namespace Orrin::Game {

namespace {

constexpr int kTargetFrameRate = 60;

// The slot, and a weak handle on the same root for the liveness test: the running game's root is
// owned by its object, whose memory goes at a sweep after its destruction, so the raw pointer is
// only handed out, never read through, once the handle reads absent. A root installed by a test is
// owned here.
ApplicationManager* instance = nullptr;
engine::Ref<ApplicationManager> liveInstance;
std::unique_ptr<ApplicationManager> installed;

engine::TestResetEntry resetEntry{"Orrin::Game::ApplicationManager", [] {
                                      instance = nullptr;
                                      liveInstance.Reset();
                                      installed.reset();
                                  }};

} // namespace

ApplicationManager::ApplicationManager() = default;
ApplicationManager::~ApplicationManager() = default;

ApplicationManager* ApplicationManager::Instance() {
    return instance;
}

ApplicationManager* ApplicationManager::Live() {
    return liveInstance.Get();
}

bool ApplicationManager::IsInitialized() {
    ApplicationManager* root = Live();
    return root != nullptr && root->initialized_;
}

Game::MasterManager* ApplicationManager::MasterManager() {
    ApplicationManager* root = Live();
    return root ? root->masterManager_.get() : nullptr;
}

Game::SoundManager* ApplicationManager::SoundManager() {
    ApplicationManager* root = Live();
    return root ? root->soundManager_.Get() : nullptr;
}

Game::EventLogManager* ApplicationManager::EventLogManager() {
    ApplicationManager* root = Live();
    return root ? root->eventLogManager_.get() : nullptr;
}

Game::AdsManager* ApplicationManager::AdsManager() {
    ApplicationManager* root = Live();
    return root ? root->adsManager_.get() : nullptr;
}

std::vector<std::type_index> ApplicationManager::GetInstanceTypes() {
    return {std::type_index(typeid(ApplicationManager))};
}

void ApplicationManager::Initialize(KestrelFramework::Fw::Context& context) {
    (void)context; // the routine awaits the published context instead
    StartUpAsync().ForgetAsRoutine();
}

engine::Task<void> ApplicationManager::StartUpAsync() {
    namespace Fw = KestrelFramework::Fw;
    const engine::CancellationToken ct = DestroyCancellationToken();
    instance = this;
    liveInstance = engine::Ref<ApplicationManager>(*this);
    engine::FrameTimings::SetTargetFrameRate(kTargetFrameRate);

    auto catalogue = engine::Assets::InitializeAsync(ct);
    co_await std::move(catalogue);

    // The tables load while the context is awaited and the services are taken.
    std::vector<engine::Task<void>> pending;
    masterManager_ = std::make_shared<Game::MasterManager>();
    pending.push_back(masterManager_->LoadAllAsync(ct));

    auto published = Fw::Context::GetContextAsync();
    Fw::Context* context = co_await std::move(published);
    ct.ThrowIfCancellationRequested();

    sceneManager_ = engine::Ref<Fw::SceneManager>(context->GetManager<Fw::SceneManager>());
    soundManager_ = engine::Ref<Game::SoundManager>(context->GetManager<Game::SoundManager>());
    Fw::MediationManager* hub = context->GetManager<Fw::MediationManager>();
    mediationManager_ = engine::Ref<Fw::MediationManager>(hub);
    // A missing hub is stored as it is and both services are made over it; the login below is
    // where its absence ends the start-up.
    eventLogManager_ = std::make_unique<Game::EventLogManager>(hub);
    adsManager_ = std::make_unique<Game::AdsManager>(hub);

    if (hub == nullptr) {
        throw engine::Error(
            "ApplicationManager: the context has no analytics hub; the login event cannot be sent",
            DebugName());
    }
    EventLogManager()->SendLoginEvent();

    try {
        for (auto& task : pending) {
            co_await std::move(task);
        }
    } catch (const engine::Error&) {
        // The load has logged the table and the cause; the player is told on the loading screen
        // instead of waiting on it for ever. Nothing has touched the save.
        engine::Log::Info("start-up stopped: the game's data is damaged; the save is not touched");
        if (Quillon::Battle::LoadingScreenView* view = _loadingScreenView.Get()) {
            view->ShowDataDamaged();
        }
        co_return;
    }
    initialized_ = true;
}

engine::Task<void> ApplicationManager::LoadScene(std::string sceneName) {
    const engine::CancellationToken ct = DestroyCancellationToken();
    if (FadeController* fade = _fadeController.Get()) {
        auto covered = fade->FadeIn(ct);
        co_await std::move(covered);
    }

    if (!sceneManager_) {
        throw engine::Error("ApplicationManager: no scene manager to load '" + sceneName + "' with",
                            DebugName());
    }
    // An instance of the same scene goes first: that is how a stage restarts.
    auto removed = sceneManager_->RemoveScene(sceneName);
    co_await std::move(removed);

    co_await engine::NextFrame(ct);
    auto unloaded = engine::Assets::UnloadUnusedAssetsAsync(ct);
    co_await std::move(unloaded);
    co_await engine::NextFrame(ct);

    if (!sceneManager_) {
        throw engine::Error("ApplicationManager: the scene manager went before '" + sceneName + "' loaded",
                            DebugName());
    }
    auto loaded = sceneManager_->LoadScene(sceneName);
    co_await std::move(loaded);
}

engine::Task<void> ApplicationManager::LoadedScene() {
    if (FadeController* fade = _fadeController.Get()) {
        return fade->FadeOut(DestroyCancellationToken());
    }
    return engine::CompletedTask();
}

void ApplicationManager::SetLoadingScreen(bool show) {
    Quillon::Battle::LoadingScreenView* view = _loadingScreenView.Get();
    if (view == nullptr) {
        return;
    }
    if (show) {
        view->Show();
    } else {
        view->Hide();
    }
}

void ApplicationManager::SetProcessingMask(bool on) {
    if (engine::SceneObject* mask = _processingMask.Get()) {
        mask->SetActive(on);
    }
}

void ApplicationManager::SetFadeController(FadeController* fadeController) {
    _fadeController = engine::Ref<FadeController>(fadeController);
}

void ApplicationManager::SetSafeAreaInCanvas(engine::RectTransform* safeArea) {
    _safeAreaInCanvas = engine::Ref<engine::RectTransform>(safeArea);
}

void ApplicationManager::SetProcessingMaskObject(engine::SceneObject* processingMask) {
    _processingMask = engine::Ref<engine::SceneObject>(processingMask);
}

void ApplicationManager::SetLoadingScreenView(Quillon::Battle::LoadingScreenView* loadingScreenView) {
    _loadingScreenView = engine::Ref<Quillon::Battle::LoadingScreenView>(loadingScreenView);
}

void ApplicationManager::InstallForTests(std::shared_ptr<Game::MasterManager> masterManager, bool initialized,
                                         Game::SoundManager* soundManager) {
    auto root = std::make_unique<ApplicationManager>();
    root->masterManager_ = std::move(masterManager);
    root->soundManager_ = engine::Ref<Game::SoundManager>(soundManager);
    root->initialized_ = initialized;
    instance = root.get();
    liveInstance = engine::Ref<ApplicationManager>(*root);
    installed = std::move(root);
}

void ApplicationManager::InstallEventLogForTests(std::unique_ptr<Game::EventLogManager> eventLogManager) {
    if (ApplicationManager* root = Live()) {
        root->eventLogManager_ = std::move(eventLogManager);
    }
}

} // namespace Orrin::Game

#pragma once
// The game's application root: a manager in the context's registry (filed as ApplicationManager)
// whose start-up routine brings up the game's services in a fixed order, and the static access
// points through which screens and data classes reach them without holding the root. It also
// changes scenes behind the full-screen fade and shows the loading screen and the input mask of
// its canvas. The root owns the master data, the event log and the ads facade; the sound and scene
// managers belong to the registry. The static slot is set once and never cleared (a test reset
// empties it). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/core/ManagerBase.h"
#include "game/master/MasterManager.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine

namespace KestrelFramework::Fw {
class MediationManager;
class SceneManager;
} // namespace KestrelFramework::Fw

namespace Orrin::Game {

class AdsManager;
class EventLogManager;
class FadeController;
class SoundManager;
namespace Quillon::Battle {
class LoadingScreenView;
}

class ApplicationManager final : public KestrelFramework::Fw::ManagerBase {
public:
    // The root's canvas draws above every content scene's canvas and below the splash scene's.
    static constexpr int CanvasSortingOrder = 1000;

    ApplicationManager();
    ~ApplicationManager() override;

    // The stored root, or null before a start-up began; no liveness test. Once the root's object
    // is destroyed the pointer stays stored but must not be used.
    static ApplicationManager* Instance();
    // True when the slot holds a live root whose initialized flag is set.
    static bool IsInitialized();
    // The live root's services; null without a live root or before its start-up set them.
    static Game::MasterManager* MasterManager();
    static Game::SoundManager* SoundManager();
    static Game::EventLogManager* EventLogManager();
    static Game::AdsManager* AdsManager();

    // A new list with the one type ApplicationManager.
    std::vector<std::type_index> GetInstanceTypes() override;
    // Starts the start-up routine without waiting for it. Its failure or cancellation (the root's
    // object destroyed) ends it at that step, logged as an unhandled error of the routine, and
    // leaves the initialized flag false.
    void Initialize(KestrelFramework::Fw::Context& context) override;

    // Covers the screen with the fade, unloads the scene of that name when it is loaded, lets the
    // catalogue forget what nothing holds any more, and loads the scene. It leaves the screen
    // covered: the new scene reveals itself through LoadedScene. Ends with the error of a failing
    // step, or OperationCanceled when the root is destroyed, the screen still covered.
    engine::Task<void> LoadScene(std::string sceneName);
    // Fades the covered screen back in (cancelled when the root is destroyed).
    engine::Task<void> LoadedScene();
    // Show or hide the loading screen; nothing when none is set.
    void SetLoadingScreen(bool show);
    // Activates or deactivates the input-blocking mask; nothing when none is set. Not counted.
    void SetProcessingMask(bool on);

    // The template's fields.
    void SetFadeController(FadeController* fadeController);
    void SetSafeAreaInCanvas(engine::RectTransform* safeArea);
    void SetProcessingMaskObject(engine::SceneObject* processingMask);
    void SetLoadingScreenView(Quillon::Battle::LoadingScreenView* loadingScreenView);
    FadeController* GetFadeController() const { return _fadeController.Get(); }
    engine::RectTransform* SafeAreaInCanvas() const { return _safeAreaInCanvas.Get(); }
    engine::SceneObject* ProcessingMaskObject() const { return _processingMask.Get(); }
    Quillon::Battle::LoadingScreenView* LoadingScreenViewField() const { return _loadingScreenView.Get(); }

    // Stores an object-less root holding `masterManager` (initialized as `initialized` says), in
    // place of the start-up, so that data classes can be tested on their own; a sound manager
    // (owned elsewhere) may be given too. The root lives until the next test reset.
    static void InstallForTests(std::shared_ptr<Game::MasterManager> masterManager, bool initialized = true,
                                Game::SoundManager* soundManager = nullptr);
    // Hands the root installed for tests an event log (none takes it away); nothing without a root.
    static void InstallEventLogForTests(std::unique_ptr<Game::EventLogManager> eventLogManager);

private:
    engine::Task<void> StartUpAsync();
    static ApplicationManager* Live();

    engine::Ref<FadeController> _fadeController;
    engine::Ref<engine::RectTransform> _safeAreaInCanvas;
    engine::Ref<engine::SceneObject> _processingMask;
    engine::Ref<Quillon::Battle::LoadingScreenView> _loadingScreenView;

    engine::Ref<KestrelFramework::Fw::SceneManager> sceneManager_;
    std::shared_ptr<Game::MasterManager> masterManager_;
    engine::Ref<Game::SoundManager> soundManager_;
    engine::Ref<KestrelFramework::Fw::MediationManager> mediationManager_;
    std::unique_ptr<Game::EventLogManager> eventLogManager_;
    std::unique_ptr<Game::AdsManager> adsManager_;
    bool initialized_ = false;
};

} // namespace Orrin::Game

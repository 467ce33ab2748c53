#pragma once
// One frame of the game. Step(unscaledDelta) runs, in this fixed order:
//  1 platform events: queued pause/focus/quit notifications, worker-thread hand-offs, the
//    PlatformEvents systems (window and pointer input)
//  2 time: deltas fixed for the frame (Time)
//  3 start pass: OnStart for every component that became active and enabled since the last pass,
//    and the entry points of the DI scopes built since; a pass loops until nothing new is pending
//  4 fixed steps of scaled time from an int64-nanosecond accumulator (none at scale 0, at most 8 a
//    frame, the excess dropped): OnFixedUpdate, then the Physics systems (trigger reports)
//  5 the Input systems (UI pointer dispatch)
//  6 start pass again, for what 4 and 5 activated
//  7 update: the wait continuations due (registration order), OnUpdate of every started, enabled
//    component of an active object (scenes in load order, objects in hierarchy order), then the
//    EveryUpdate callbacks
//  8 the ScaledSystems (tweens, animators, particles), then the UnscaledSystems (audio, video)
//  9 OnLateUpdate
// 10 the Layout systems (the UI lays out the canvases whose layout changed), then the Render systems
// 11 end of frame: end-of-frame continuations; deferred destruction, looping until none is pending
//    (children before parents); scene unloads (SceneUnloading first, then their objects); the sweep
//    that frees released memory.
// Every walk iterates a snapshot and re-checks each entry (alive, active, enabled, started) at its
// turn; what is added meanwhile waits for the next walk of its kind. Step is not re-entrant.
// One Engine exists at a time; tests make one per test.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class Scene;
class SceneObject;
class Component;
namespace detail {
class FrameScheduler;
}

enum class FramePhase { PlatformEvents, Physics, Input, ScaledSystems, UnscaledSystems, Layout, Render };

struct EngineOptions {
    std::int64_t fixedStepNanoseconds = 20'000'000;
    int maxFixedStepsPerFrame = 8;
    std::string firstSceneName = "Untitled"; // the scene that exists from the start
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Ends scenes (scopes first), delivers pending cancellations once, destroys the remaining
    // coroutine frames and sweeps everything.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current(); // ENGINE_ASSERTs when none exists
    static bool Exists();

    void Step(float unscaledDelta);
    std::int64_t FixedStepNanoseconds() const { return options_.fixedStepNanoseconds; }
    int FixedStepsLastFrame() const { return fixedStepsLastFrame_; }

    // Platform notifications, delivered to every awake component at step 1 of the next frame.
    void PostApplicationPause(bool paused);
    void PostApplicationFocus(bool focused);
    // The pause state last delivered: true from a delivered OnApplicationPause(true) until a
    // delivered OnApplicationPause(false) (the app loop stops stepping on it, see AppHost).
    bool ApplicationPaused() const { return applicationPaused_; }
    // Delivers OnApplicationQuit at the next frame's step 1; QuitRequested() is true from then.
    void RequestQuit();
    bool QuitRequested() const { return quitDelivered_; }
    bool QuitPending() const; // requested, not yet delivered
    // Thread-safe: runs `work` on the main thread at step 1 of the next frame (worker hand-off).
    void PostToMainThread(std::function<void()> work);

    // Systems of the engine's own subsystems, run at their phase in registration order.
    [[nodiscard]] Subscription AddSystem(FramePhase phase, std::function<void()> system);
    Callback<>& EveryUpdate() { return everyUpdate_; }
    // Raised at an unload before the scene's objects are destroyed (scopes end here).
    Callback<Scene&>& SceneUnloading() { return sceneUnloading_; }
    Callback<Scene&>& SceneLoaded() { return sceneLoaded_; }

    // Scenes, in load order. The active scene receives new root objects.
    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    const std::vector<Scene*>& LoadedScenes() const { return loadedScenes_; }
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene);
    // Deferred to the end of the frame (step 11). Unloading the last scene is refused.
    void UnloadScene(Scene& scene);

    // Used by SceneObject and Lifecycle.
    void QueueStart(Component& component);
    // Runs `work` in the next start pass (step 3, or step 6 for what physics and input queue), in
    // queue order with the components' OnStart; what the update walk or the end of frame queues
    // runs at the next frame's step 3. The DI scopes start their entry points through this.
    void QueueStart(std::function<void()> work);
    void QueueDestroy(SceneObject& object);

private:
    void RunPlatformEvents();
    void RunStartPass();
    void RunFixedSteps();
    void RunSystems(FramePhase phase);
    template <class Visit> void WalkComponents(Visit visit);
    void RunEndOfFrame();
    void DestroyPending();
    void UnloadPending();
    void DestroyScene(Scene& scene);

    struct System {
        std::uint64_t id;
        FramePhase phase;
        std::function<void()> run;
    };
    struct PlatformEvent {
        enum class Kind { Pause, Focus, Quit } kind;
        bool value;
    };

    EngineOptions options_;
    std::unique_ptr<detail::FrameScheduler> scheduler_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<Scene*> loadedScenes_;
    Scene* activeScene_ = nullptr;
    std::uint64_t nextSceneOrder_ = 1;
    struct PendingStart {
        Ref<Component> component;
        std::function<void()> work; // set instead of component
    };
    std::vector<PendingStart> startQueue_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Component*> walk_; // started components in walk order, see WalkComponents
    std::uint64_t walkVersion_ = 0;
    std::shared_ptr<std::vector<System>> systems_;
    std::uint64_t nextSystemId_ = 1;
    std::vector<PlatformEvent> platformEvents_;
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadWork_;
    std::int64_t fixedAccumulator_ = 0;
    int fixedStepsLastFrame_ = 0;
    bool inFrame_ = false;
    bool quitDelivered_ = false;
    bool applicationPaused_ = false;
    Callback<> everyUpdate_;
    Callback<Scene&> sceneUnloading_;
    Callback<Scene&> sceneLoaded_;
};

} // namespace engine

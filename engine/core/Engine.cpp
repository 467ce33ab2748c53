/*
 * Runs one engine frame by frame: Step takes platform events, starts, fixed steps, updates, late
 * updates and rendering in a fixed order and ends with destruction. Work requested during a frame
 * is parked in queues (starts, destroys, events, main-thread work) or marked on the scene
 * (unloads) and handled at set points, so callbacks can change scenes while lists are being
 * walked. Scenes are owned here and their components reached by hierarchy walks; systems run by
 * phase between those walks. A process-wide pointer names the living engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/async/FrameScheduler.h"
#include "engine/async/Task.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
Engine* current = nullptr;

// The destructor clears the flag, so an exception leaving Step still lets the next one run. When a
// nested Step trips the assertion, this constructor has not finished, no destructor runs, and the
// outer frame keeps its flag.
struct ReentryGuard {
    explicit ReentryGuard(bool& flag) : flag_(flag) {
        ENGINE_ASSERT(!flag_, "Engine::Step is not re-entrant");
        flag_ = true;
    }
    ~ReentryGuard() { flag_ = false; }
    bool& flag_;
};
} // namespace

// The global pointer is set before the first scene is made, so code reached from there can call
// Current. The float step is derived from the integer one: 20,000,000 ns becomes 0.02 s.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)), systems_(std::make_shared<std::vector<System>>()) {
    ENGINE_ASSERT(current == nullptr, "only one Engine may exist at a time");
    ENGINE_ASSERT(options_.fixedStepNanoseconds > 0, "the fixed step must be positive");
    scheduler_ = std::make_unique<detail::FrameScheduler>();
    current = this;
    Time::Reset();
    Time::SetFixedDeltaTime(static_cast<float>(static_cast<double>(options_.fixedStepNanoseconds) / 1e9));
    activeScene_ = &CreateScene(options_.firstSceneName);
}

Engine::~Engine() {
    detail::ShutdownScope shutdown; // the cancellations it delivers are no errors of their routines
    // Scopes end with their scenes before objects go; pending cancellations are delivered once
    // (catch blocks run), then whatever still waits is destroyed.
    for (Scene* scene : std::vector<Scene*>(loadedScenes_.rbegin(), loadedScenes_.rend())) {
        // DestroyScene erases from loadedScenes_, so the loop runs over a copy, newest scene
        // first.
        DestroyScene(*scene);
    }
    DestroyPending();
    scheduler_->DeliverCancellations();
    // The catch blocks that just ran may have queued more objects.
    DestroyPending();
    detail::DestroyDetachedFrames();
    loadedScenes_.clear();
    activeScene_ = nullptr;
    scenes_.clear();
    detail::Sweep(true);
    // Freeing an object can detach the tasks it held, and destroying a frame can release objects.
    while (detail::DestroyDetachedFrames() > 0 || detail::BuriedCount() > 0) {
        detail::Sweep(true);
    }
    // The scheduler goes while the global pointer is still set, so code run by its teardown can
    // reach the engine.
    scheduler_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    ENGINE_ASSERT(current != nullptr, "no Engine exists");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

// The start pass runs twice: the second lets a component queued by a fixed step or an input system
// start before this frame's Update. Destruction comes last because the walks in between hold raw
// pointers.
void Engine::Step(float unscaledDelta) {
    ReentryGuard guard(inFrame_);
    scheduler_->BeginFrame();
    RunPlatformEvents();
    Time::BeginFrame(unscaledDelta);
    RunStartPass();
    RunFixedSteps();
    RunSystems(FramePhase::Input);
    RunStartPass();

    scheduler_->RunUpdate();
    WalkComponents([](Component& component) { Lifecycle::Update(component); });
    everyUpdate_.Invoke();

    RunSystems(FramePhase::ScaledSystems);
    RunSystems(FramePhase::UnscaledSystems);
    WalkComponents([](Component& component) { Lifecycle::LateUpdate(component); });
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Render);
    RunEndOfFrame();
}

void Engine::RunPlatformEvents() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mainThreadMutex_);
        // Swapping keeps the lock short and lets an item call PostToMainThread without deadlock;
        // what it posts waits for the next frame.
        work.swap(mainThreadWork_);
    }
    for (auto& item : work) {
        try {
            item();
        } catch (...) {
            Log::Exception(std::current_exception(), "main-thread hand-off");
        }
    }
    // Events posted by a handler land in the emptied queue and are delivered in the next Step.
    auto events = std::move(platformEvents_);
    platformEvents_.clear();
    for (const auto& event : events) {
        // Components are gathered anew for each event, before any handler runs, because handlers
        // may change the hierarchy. Each one is checked again at its turn, since an earlier
        // handler may have ended it.
        std::vector<Ref<Component>> awake;
        for (Scene* scene : loadedScenes_) {
            struct Collect {
                static void Run(SceneObject& object, std::vector<Ref<Component>>& out) {
                    for (const auto& component : object.Components()) {
                        if (Lifecycle::IsAwake(*component)) {
                            out.emplace_back(*component);
                        }
                    }
                    for (const auto& child : object.Children()) {
                        Run(*child, out);
                    }
                }
            };
            for (SceneObject* root : scene->Roots()) {
                Collect::Run(*root, awake);
            }
        }
        for (auto& ref : awake) {
            Component* component = ref.Get();
            if (!component || !Lifecycle::IsAwake(*component)) {
                continue;
            }
            switch (event.kind) {
            case PlatformEvent::Kind::Pause:
                Lifecycle::ApplicationPause(*component, event.value);
                break;
            case PlatformEvent::Kind::Focus:
                Lifecycle::ApplicationFocus(*component, event.value);
                break;
            case PlatformEvent::Kind::Quit:
                Lifecycle::ApplicationQuit(*component);
                break;
            }
        }
        if (event.kind == PlatformEvent::Kind::Quit) {
            quitDelivered_ = true;
        } else if (event.kind == PlatformEvent::Kind::Pause) {
            applicationPaused_ = event.value;
        }
    }
    RunSystems(FramePhase::PlatformEvents);
}

// Repeats until the queue stays empty, so whatever a start queues also starts in this pass. An
// entry holds either a function or a component reference; a reference that has become null is
// skipped.
void Engine::RunStartPass() {
    while (!startQueue_.empty()) {
        auto pass = std::move(startQueue_);
        startQueue_.clear();
        for (auto& pending : pass) {
            if (pending.work) {
                try {
                    pending.work();
                } catch (...) {
                    Log::Exception(std::current_exception(), "start pass");
                }
            } else if (Component* component = pending.component.Get()) {
                Lifecycle::Start(*component);
            }
        }
    }
}

// Turns the scaled frame delta into whole fixed steps and carries the rest over in integer
// nanoseconds, so no rounding builds up in the remainder. With a 20 ms step, a 50 ms frame runs
// two steps and leaves 10 ms.
void Engine::RunFixedSteps() {
    const float scaled = Time::DeltaTime();
    fixedAccumulator_ += static_cast<std::int64_t>(std::llround(static_cast<double>(scaled) * 1e9));
    const std::int64_t step = options_.fixedStepNanoseconds;
    int steps = 0;
    while (fixedAccumulator_ >= step) {
        if (steps == options_.maxFixedStepsPerFrame) {
            // The remainder keeps its phase: with a 20 ms step and a limit of 5, a 130 ms frame
            // runs 5 steps, has 30 ms left and keeps 10.
            fixedAccumulator_ %= step; // the excess is dropped
            break;
        }
        fixedAccumulator_ -= step;
        ++steps;
        Time::BeginFixedStep(Time::FixedDeltaTime());
        WalkComponents([](Component& component) { Lifecycle::FixedUpdate(component); });
        RunSystems(FramePhase::Physics);
        Time::EndFixedStep();
    }
    fixedStepsLastFrame_ = steps;
}

// The subscription holds the list weakly, so disposing it after the engine is gone does nothing.
// Ids are not reused, so a stale one cannot remove another system.
Subscription Engine::AddSystem(FramePhase phase, std::function<void()> system) {
    const std::uint64_t id = nextSystemId_++;
    systems_->push_back(System{id, phase, std::move(system)});
    std::weak_ptr<std::vector<System>> weak = systems_;
    return Subscription([weak, id] {
        if (auto systems = weak.lock()) {
            std::erase_if(*systems, [id](const System& system) { return system.id == id; });
        }
    });
}

void Engine::RunSystems(FramePhase phase) {
    // Snapshot by id: a system may add or remove systems while it runs.
    std::vector<std::uint64_t> ids;
    for (const auto& system : *systems_) {
        if (system.phase == phase) {
            ids.push_back(system.id);
        }
    }
    for (std::uint64_t id : ids) {
        auto it = std::find_if(systems_->begin(), systems_->end(),
                               [id](const System& system) { return system.id == id; });
        if (it == systems_->end()) {
            continue;
        }
        // The function is copied because a system may remove itself or add another while running,
        // which would destroy or move the stored one. A system added now first runs the next time
        // its phase comes up.
        auto run = it->run;
        try {
            run();
        } catch (...) {
            Log::Exception(std::current_exception(), "engine system");
        }
    }
}

// Shared by FixedUpdate, Update and LateUpdate. An object's components come before those of its
// children, and scenes follow in load order.
template <class Visit> void Engine::WalkComponents(Visit visit) {
    // The walk list (every started component, hierarchy order) is rebuilt only when the
    // structure changed; each entry is re-checked at its turn. Memory stays valid for the whole
    // walk: destruction is deferred to the end of the frame, where it bumps the version.
    if (walkVersion_ != Lifecycle::StructureVersion() || walk_.empty()) {
        walk_.clear();
        struct Collect {
            static void Run(SceneObject& object, std::vector<Component*>& out) {
                for (const auto& component : object.Components()) {
                    if (Lifecycle::IsWalked(*component)) {
                        out.push_back(component.get());
                    }
                }
                for (const auto& child : object.Children()) {
                    Run(*child, out);
                }
            }
        };
        for (Scene* scene : loadedScenes_) {
            for (const auto& root : scene->roots_) {
                Collect::Run(*root, walk_);
            }
        }
        walkVersion_ = Lifecycle::StructureVersion();
    }
    // A visit may change the structure: the next walk rebuilds the list; this one goes on over
    // it (nothing frees memory before the end of the frame, and walks never nest).
    const std::size_t count = walk_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = walk_[i];
        // A component may have stopped being updatable since the list was built, even through an
        // earlier visit of this walk.
        if (Lifecycle::IsUpdatable(*component)) {
            visit(*component);
        }
    }
}

// End-of-frame routines go first, so objects they destroy still go in this frame. The sweep comes
// last, once the batches and scene unloads no longer need the memory.
void Engine::RunEndOfFrame() {
    scheduler_->RunEndOfFrame();
    DestroyPending();
    UnloadPending();
    DestroyPending();
    detail::Sweep();
}

// Destroying a batch may queue further objects; moving the queue out first lets it grow, and the
// loop runs until nothing is left.
void Engine::DestroyPending() {
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        Lifecycle::DestroyBatch(batch);
    }
}

void Engine::QueueStart(Component& component) {
    startQueue_.push_back(PendingStart{Ref<Component>(component), nullptr});
}

void Engine::QueueStart(std::function<void()> work) {
    startQueue_.push_back(PendingStart{nullptr, std::move(work)});
}

void Engine::QueueDestroy(SceneObject& object) {
    destroyQueue_.emplace_back(object);
}

// The event queue has no lock, so this and the two posts below belong on the thread that runs
// Step; other threads go through PostToMainThread.
void Engine::PostApplicationPause(bool paused) {
    platformEvents_.push_back({PlatformEvent::Kind::Pause, paused});
}

void Engine::PostApplicationFocus(bool focused) {
    platformEvents_.push_back({PlatformEvent::Kind::Focus, focused});
}

void Engine::RequestQuit() {
    platformEvents_.push_back({PlatformEvent::Kind::Quit, true});
}

// True from RequestQuit until the next Step takes the events out; from delivery on, quitDelivered_
// carries the fact.
bool Engine::QuitPending() const {
    return std::any_of(platformEvents_.begin(), platformEvents_.end(),
                       [](const PlatformEvent& event) { return event.kind == PlatformEvent::Kind::Quit; });
}

void Engine::PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(mainThreadMutex_);
    mainThreadWork_.push_back(std::move(work));
}

// The scene is listed before sceneLoaded_ fires, so handlers can already find it by name. It does
// not become active by itself. References stay valid as the lists grow, because each scene has its
// own allocation.
Scene& Engine::CreateScene(std::string name) {
    Lifecycle::StructureChanged();
    auto scene = std::unique_ptr<Scene>(new Scene(std::move(name), nextSceneOrder_++));
    Scene& result = *scene;
    scenes_.push_back(std::move(scene));
    loadedScenes_.push_back(&result);
    sceneLoaded_.Invoke(result);
    return result;
}

// Names need not be unique: the earliest loaded match wins. Scenes waiting to unload are passed
// over, so a replacement of the same name is found at once.
Scene* Engine::FindScene(std::string_view name) const {
    for (Scene* scene : loadedScenes_) {
        if (scene->Name() == name && !scene->unloadPending_) {
            return scene;
        }
    }
    return nullptr;
}

Scene& Engine::ActiveScene() const {
    ENGINE_ASSERT(activeScene_ != nullptr, "no active scene");
    return *activeScene_;
}

void Engine::SetActiveScene(Scene& scene) {
    ENGINE_ASSERT(scene.IsLoaded(), "SetActiveScene on an unloaded scene " + scene.Name());
    activeScene_ = &scene;
}

// Marks the scene; its objects live on until RunEndOfFrame. A repeated call changes nothing.
void Engine::UnloadScene(Scene& scene) {
    ENGINE_ASSERT(scene.IsLoaded(), "UnloadScene on an unloaded scene " + scene.Name());
    if (scene.unloadPending_) {
        return;
    }
    // Scenes already marked do not count. With A and B loaded, unloading A sees 2 and passes;
    // unloading B in the same frame sees 1 and is refused.
    if (std::count_if(loadedScenes_.begin(), loadedScenes_.end(),
                      [](Scene* other) { return !other->unloadPending_; }) <= 1) {
        Log::Error("the last loaded scene cannot be unloaded: " + scene.Name());
        return;
    }
    scene.unloadPending_ = true;
    if (activeScene_ == &scene) {
        // The first other loaded scene takes over.
        for (Scene* other : loadedScenes_) {
            if (other != &scene && !other->unloadPending_) {
                activeScene_ = other;
                break;
            }
        }
    }
}

void Engine::UnloadPending() {
    std::vector<Scene*> unloading;
    for (Scene* scene : loadedScenes_) {
        if (scene->unloadPending_) {
            unloading.push_back(scene);
        }
    }
    // Kept apart from the search above because DestroyScene erases from loadedScenes_.
    for (Scene* scene : unloading) {
        DestroyScene(*scene);
    }
}

// Handlers of sceneUnloading_ run while the scene is still loaded and its objects are not yet torn
// down by this call. The objects go next, and the scene leaves the lists last.
void Engine::DestroyScene(Scene& scene) {
    Lifecycle::StructureChanged();
    sceneUnloading_.Invoke(scene);
    for (SceneObject* root : scene.Roots()) {
        // Roots already destroyed are skipped, so none is queued a second time.
        if (!root->IsDestroyed()) {
            root->destroyPending_ = true;
            destroyQueue_.emplace_back(*root);
        }
    }
    DestroyPending();
    scene.loaded_ = false;
    std::erase(loadedScenes_, &scene);
    // Needed when UnloadScene chose no successor, as in shutdown; after the last scene the pointer
    // is null.
    if (activeScene_ == &scene) {
        activeScene_ = loadedScenes_.empty() ? nullptr : loadedScenes_.front();
    }
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& item) { return item.get() == &scene; });
    if (it != scenes_.end()) {
        // Ownership passes to the buried items instead of ending here; the emptied slot is then
        // erased.
        detail::Bury(std::move(*it));
        scenes_.erase(it);
    }
}

} // namespace engine

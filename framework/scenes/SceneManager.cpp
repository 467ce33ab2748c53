/*
 * Keeps a name-to-scene table in step with the engine's scene registry. AddScene enters a scene
 * once its load has finished, while RemoveScene drops the entry before the unload starts.
 * LoadScene and the two reload operations are built from those two and raise no events of their
 * own. RemoveScene turns the placeholder camera on when the table empties, and LoadScene turns it
 * off after a successful add. Names are passed by value because the coroutines can still be
 * suspended when the caller's string is gone.
 */
#include "framework/scenes/SceneManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/ProjectSettings.h"

namespace KestrelFramework::Fw {

namespace {

// An empty string counts as blank because all_of is true for an empty range; " \t" is blank, " a"
// is not. The unsigned char parameter matters: isspace is undefined for negative values, which
// bytes above 127 can have as plain char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

std::vector<std::type_index> SceneManager::GetInstanceTypes() {
    return {std::type_index(typeid(SceneManager))};
}

void SceneManager::Initialize(Context& context) {
    (void)context;
    engine::Camera* camera = engine::Camera::FirstActive();
    // Without an active camera the handle stays empty, and the Get() checks in RemoveScene and
    // LoadScene then skip the switch.
    _dummyCamera = camera ? engine::Ref<engine::Camera>(*camera) : engine::Ref<engine::Camera>();
}

engine::Task<bool> SceneManager::AddScene(std::string sceneName, bool isActive) {
    // Asks the registry, not loadedScenes_, so a scene loaded by someone else is refused as well.
    if (IsBlank(sceneName) || engine::SceneRegistry::IsLoaded(sceneName)) {
        co_return false;
    }
    RaiseSceneEvent(sceneName, SceneEventKind::AddBefore);
    auto load = engine::SceneRegistry::LoadSceneAsync(sceneName, true);
    // The load itself is not called off: only this manager's wait for it ends with the manager, and
    // the scene still arrives (as an unload does in RemoveScene).
    std::optional<std::string> canceled;
    try {
        auto loaded = [&load] { return load.IsDone(); };
        if (!load.IsDone()) {
            auto wait = engine::WaitUntil(loaded, DestroyCancellationToken());
            co_await wait;
        }
    } catch (const engine::OperationCanceled& cancellation) {
        // The message is copied out because the exception object does not outlive the handler.
        canceled = cancellation.what();
    }
    if (canceled) {
        engine::Log::Info(*canceled, this);
        co_return false;
    }
    engine::Scene* scene = co_await std::move(load); // rethrows a load failure
    // Activation comes before storing and before AddAfter, so listeners of that event find the
    // requested scene active and held.
    if (isActive) {
        engine::Engine::Current().SetActiveScene(*scene);
    }
    // Reached when the engine unloaded a scene behind this manager's back: the stale entry stays and
    // this load fails, as storing a taken key does.
    if (loadedScenes_.ContainsKey(sceneName)) {
        throw engine::Error("SceneManager: scene '" + sceneName + "' is loaded but already stored",
                            DebugName());
    }
    loadedScenes_.Add(sceneName, engine::Ref<engine::Scene>(*scene));
    RaiseSceneEvent(sceneName, SceneEventKind::AddAfter);
    co_return true;
}

engine::Task<bool> SceneManager::RemoveScene(std::string sceneName) {
    if (IsBlank(sceneName)) {
        co_return false;
    }
    engine::Ref<engine::Scene> handle;
    if (!loadedScenes_.TryGetValue(sceneName, handle)) {
        co_return true;
    }
    // From here Holds() is false and a second RemoveScene for this name answers true at once, even
    // while the unload is still running. A failed unload does not bring the entry back.
    loadedScenes_.Remove(sceneName);
    // On before anything is told or unloaded, so no frame goes by without a camera.
    if (loadedScenes_.Count() == 0) {
        if (engine::Camera* camera = _dummyCamera.Get()) {
            camera->GetSceneObject().SetActive(true);
        }
    }
    RaiseSceneEvent(sceneName, SceneEventKind::RemoveBefore);
    // The weak handle is resolved only after the RemoveBefore listeners have run, so the check
    // also covers a scene that went away during them.
    engine::Scene* scene = handle.Get();
    if (!scene) {
        throw engine::Error("SceneManager: scene '" + sceneName + "' was unloaded by other means",
                            DebugName());
    }
    auto unload = engine::SceneRegistry::UnloadSceneAsync(*scene);
    // The unload itself cannot be called off; only this manager's wait for it ends with the manager.
    std::optional<std::string> canceled;
    try {
        auto unloaded = [&unload] { return unload.IsDone(); };
        if (!unload.IsDone()) {
            auto wait = engine::WaitUntil(unloaded, DestroyCancellationToken());
            co_await wait;
        }
    } catch (const engine::OperationCanceled& cancellation) {
        canceled = cancellation.what();
    }
    if (canceled) {
        engine::Log::Info(*canceled, this);
        co_return false;
    }
    co_await std::move(unload); // rethrows an unload failure
    RaiseSceneEvent(sceneName, SceneEventKind::RemoveAfter);
    co_return true;
}

engine::Task<bool> SceneManager::LoadScene(std::string sceneName) {
    // A missing settings asset has been logged by Instance(); the load itself does not need it.
    const ProjectSettings* settings = ProjectSettings::Instance();
    const bool refreshEnvironment = settings && settings->autoUpdateEnvironment;
    // A routine from an earlier load waits for its own scene to become active. Left running, it
    // could go on polling for a scene that is about to be removed.
    if (environmentRoutine_ != 0) {
        StopRoutine(environmentRoutine_);
        environmentRoutine_ = 0;
    }
    // The names are copied first because RemoveScene erases from loadedScenes_, and other
    // operations may change it while this one is suspended.
    std::vector<std::string> held;
    for (const auto& [name, scene] : loadedScenes_) {
        held.push_back(name);
    }
    for (const std::string& name : held) {
        // With A and B held, loading C removes A, then B, which turns the placeholder camera on.
        // Loading B removes only A, and AddScene then answers false because B is still loaded.
        if (name != sceneName) {
            auto removal = RemoveScene(name);
            co_await std::move(removal);
        }
    }
    auto add = AddScene(sceneName, true);
    if (!co_await std::move(add)) {
        co_return false;
    }
    if (refreshEnvironment) {
        environmentRoutine_ = StartRoutine(EnvironmentRoutine(sceneName));
    }
    if (loadedScenes_.Count() > 0) {
        if (engine::Camera* camera = _dummyCamera.Get()) {
            camera->GetSceneObject().SetActive(false);
        }
    }
    co_return true;
}

engine::Task<bool> SceneManager::ReloadScene(std::string sceneName) {
    // A scene that is not held also yields true here, so the call then acts as a plain LoadScene.
    // With A and B held, reloading A removes A, then B, and adds A as the active scene.
    auto removal = RemoveScene(sceneName);
    if (!co_await std::move(removal)) {
        co_return false;
    }
    auto load = LoadScene(sceneName);
    co_return co_await std::move(load);
}

engine::Task<bool> SceneManager::ReloadAddScene(std::string sceneName, bool isActive) {
    // Unlike ReloadScene this goes on to AddScene, so the other held scenes stay loaded.
    auto removal = RemoveScene(sceneName);
    if (!co_await std::move(removal)) {
        co_return false;
    }
    auto add = AddScene(sceneName, isActive);
    co_return co_await std::move(add);
}

engine::Task<void> SceneManager::waitActive(engine::Ref<engine::SceneObject> target) {
    // The predicate holds its own copy of the weak handle and resolves it at each poll. Scenes are
    // compared by name, and the throw for a lost target ends the wait with that error.
    auto active = [target] {
        engine::SceneObject* object = target.Get();
        if (!object) {
            throw engine::Error("SceneManager::waitActive: the target object is gone");
        }
        return object->GetScene().Name() == engine::Engine::Current().ActiveScene().Name();
    };
    auto wait = engine::WaitUntil(active, DestroyCancellationToken());
    co_await wait;
}

engine::Subscription SceneManager::AddSceneEventListener(SceneEventListener listener) {
    return sceneEvent_.Add(std::move(listener));
}

void SceneManager::RemoveSceneEventListener(engine::Subscription& listener) {
    listener.Dispose();
}

void SceneManager::RaiseSceneEvent(const std::string& sceneName, SceneEventKind kind) {
    sceneEvent_.Invoke(sceneName, kind);
}

engine::Task<void> SceneManager::EnvironmentRoutine(std::string sceneName) {
    // The name is tested before the first wait, so a scene that is already active gets its refresh
    // without a frame's delay.
    while (engine::Engine::Current().ActiveScene().Name() != sceneName) {
        auto next = engine::NextFrame();
        co_await next;
    }
    engine::RenderSettings::RequestEnvironmentRefresh();
}

} // namespace KestrelFramework::Fw

#pragma once
// The manager that loads and unloads content scenes by name on top of the system scene. It only ever
// unloads scenes it loaded itself, tells listeners before and after each load and unload, keeps the
// system scene's placeholder camera on while no content scene is loaded, and can refresh the
// environment lighting once a newly loaded scene is active. Reached through Context::SceneManager();
// its object belongs to the context. Operations interleave at their waits and are not serialised:
// do not start a second load of a scene that is still loading.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "framework/core/ManagerBase.h"
#include "framework/util/OrderedDictionary.h"

namespace engine {
class Camera;
class Scene;
class SceneObject;
} // namespace engine

namespace KestrelFramework::Fw {

class SceneManager : public ManagerBase {
public:
    enum class SceneEventKind : int {
        AddBefore = 0,    // before a scene load starts
        AddAfter = 1,     // after a loaded scene has been stored
        RemoveBefore = 2, // before a scene unload starts
        RemoveAfter = 3,  // after a scene unload has finished
    };
    using SceneEventListener = std::function<void(const std::string& sceneName, SceneEventKind kind)>;

    std::vector<std::type_index> GetInstanceTypes() override;
    // Takes the first active camera of the loaded objects (the system scene's) as the placeholder.
    void Initialize(Context& context) override;

    // Every operation answers false for an empty or blank name. Destroying the manager during a
    // load or unload ends only the wait for it: the cancellation is logged (info) and the answer is
    // false, while the scene still arrives or goes. Any other load or unload failure faults the
    // task with it and leaves the state as it was at that point.
    //
    // Loads one more scene additively; false (nothing raised) when a scene of that name is loaded.
    engine::Task<bool> AddScene(std::string sceneName, bool isActive);
    // Unloads a scene this manager loaded; true, with nothing raised, for one it does not hold.
    // Removing the last one turns the placeholder camera on before RemoveBefore is raised.
    engine::Task<bool> RemoveScene(std::string sceneName);
    // Removes every other scene this manager holds, one after the other, then adds sceneName as the
    // active scene; false (camera untouched) when that add answers false, e.g. the scene is loaded.
    engine::Task<bool> LoadScene(std::string sceneName);
    engine::Task<bool> ReloadScene(std::string sceneName);
    engine::Task<bool> ReloadAddScene(std::string sceneName, bool isActive);
    // Completes at the first update walk that finds target's scene active; faults with
    // OperationCanceled when this manager is destroyed first, engine::Error when target is.
    engine::Task<void> waitActive(engine::Ref<engine::SceneObject> target);

    // Listeners run synchronously in the order they were added. The subscription removes its
    // listener when disposed or destroyed; RemoveSceneEventListener disposes it.
    [[nodiscard]] engine::Subscription AddSceneEventListener(SceneEventListener listener);
    void RemoveSceneEventListener(engine::Subscription& listener);

    // True while this manager holds sceneName (loaded through it and not removed since).
    bool Holds(const std::string& sceneName) const { return loadedScenes_.ContainsKey(sceneName); }

private:
    void RaiseSceneEvent(const std::string& sceneName, SceneEventKind kind);
    engine::Task<void> EnvironmentRoutine(std::string sceneName);

    engine::Ref<engine::Camera> _dummyCamera;
    Ferro::OrderedDictionary<std::string, engine::Ref<engine::Scene>> loadedScenes_; // in load order
    engine::Callback<const std::string&, SceneEventKind> sceneEvent_;
    std::uint64_t environmentRoutine_ = 0; // 0: none running
};

} // namespace KestrelFramework::Fw

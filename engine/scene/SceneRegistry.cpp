/*
 * Keeps a process-wide map from scene name to builder function and turns a load request into a
 * finished scene. A load first waits out the configured frames, then Build looks the name up,
 * creates the scene, makes it active, runs the builder and settles which scene ends up active and
 * which are unloaded. An unload is requested from the engine, and its task completes once a Ref to
 * the scene reads empty. Load errors and refused unloads reach the caller through the task.
 */
#include "engine/scene/SceneRegistry.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/TestReset.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// A function-local static is created on first use, so a Register call made during static
// initialization of another source file finds a live map. std::less<> lets IsRegistered look up a
// string_view without building a string.
std::map<std::string, std::function<void(Scene&)>, std::less<>>& Builders() {
    static std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    return builders;
}
TestResetEntry resetEntry{"SceneRegistry", [] { Builders().clear(); }};

Scene& Build(const std::string& name, bool additive) {
    auto found = Builders().find(name);
    if (found == Builders().end()) {
        throw Error("no scene is registered under '" + name + "'");
    }
    auto build = found->second; // a copy: the builder may register scenes
    Engine& engine = Engine::Current();
    // Held as a Ref rather than a raw pointer because the builder may get rid of this scene; Get
    // and IsLoaded are checked before it is made active again.
    Ref<Scene> previous(&engine.ActiveScene());
    Scene& scene = engine.CreateScene(name);
    engine.SetActiveScene(scene);
    try {
        build(scene);
    } catch (...) {
        const std::string reason = DescribeException(std::current_exception());
        if (Scene* back = previous.Get(); back && back->IsLoaded()) {
            engine.SetActiveScene(*back);
        }
        engine.UnloadScene(scene);
        throw Error("building scene '" + name + "' failed: " + reason);
    }
    if (additive) {
        if (Scene* back = previous.Get(); back && back->IsLoaded()) {
            engine.SetActiveScene(*back);
        }
    } else {
        // Set again because the builder may have switched the active scene.
        engine.SetActiveScene(scene);
        // Walks a copy of the list, so unloading cannot disturb the iteration.
        for (Scene* other : std::vector<Scene*>(engine.LoadedScenes())) {
            if (other != &scene) {
                engine.UnloadScene(*other);
            }
        }
    }
    return scene;
}
} // namespace

void SceneRegistry::Register(std::string name, std::function<void(Scene&)> build) {
    ENGINE_ASSERT(!name.empty(), "a scene needs a name");
    ENGINE_ASSERT(build != nullptr, "SceneRegistry::Register without a builder: " + name);
    Builders()[std::move(name)] = std::move(build);
}

bool SceneRegistry::IsRegistered(std::string_view name) {
    return Builders().count(name) != 0;
}

// The parameters are taken by value because the coroutine may still need them after the caller's
// arguments are gone. The name is looked up only after the wait, so a builder registered meanwhile
// is found.
Task<Scene*> SceneRegistry::LoadSceneAsync(std::string name, bool additive, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    for (int frame = Assets::LatencyFrames(); frame > 0; --frame) {
        co_await NextFrame(token);
    }
    co_return &Build(name, additive);
}

Task<void> SceneRegistry::UnloadSceneAsync(std::string name) {
    Scene* scene = Engine::Exists() ? Engine::Current().FindScene(name) : nullptr;
    if (!scene) {
        return Fail("no scene named '" + name + "' is loaded");
    }
    return UnloadSceneAsync(*scene);
}

Task<void> SceneRegistry::UnloadSceneAsync(Scene& scene) {
    Engine& engine = Engine::Current();
    if (!scene.IsLoaded()) {
        return Fail("scene '" + scene.Name() + "' is not loaded");
    }
    engine.UnloadScene(scene);
    // The engine refuses to unload the last scene; then the scene is still the one found by its
    // name (an accepted unload hides it from FindScene).
    if (engine.FindScene(scene.Name()) == &scene) {
        return Fail("scene '" + scene.Name() + "' is the last loaded scene and stays");
    }
    return WaitUnloaded(Ref<Scene>(scene));
}

// The co_return is never reached, but it makes this a coroutine: the exception is stored in the
// task and surfaces when awaited, instead of escaping from the call itself.
Task<void> SceneRegistry::Fail(std::string text) {
    throw Error(text);
    co_return;
}

Task<void> SceneRegistry::WaitUnloaded(Ref<Scene> scene) {
    // A named awaiter: g++ 12 mishandles a temporary with a destructor inside a co_await expression
    // (it destroys the captured handle twice).
    auto unloaded = WaitUntil([scene] { return !scene; });
    co_await unloaded;
}

bool SceneRegistry::IsLoaded(std::string_view name) {
    return Engine::Exists() && Engine::Current().FindScene(name);
}

} // namespace engine

#pragma once
// Scenes by name: registered builders, each named by one text that is both its loading address
// and the loaded Scene's name (names match exactly; registering again replaces). The Engine owns
// loaded scenes. Process-wide, main thread only, reset through engine::TestReset.
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {

class Scene;

class SceneRegistry {
public:
    static void Register(std::string name, std::function<void(Scene&)> build);
    static bool IsRegistered(std::string_view name);

    // Creates the scene and runs the builder with it as the active scene (SceneObject::Create puts
    // roots there), Assets::LatencyFrames() frames later at the update walk (inside the call with latency
    // 0). What the builder creates is live at once, as anywhere: to set fields before hooks run,
    // create a root inactive and activate it last, or instantiate a template.
    // additive: the other scenes stay and the active scene is left as it was. Not additive: the
    // new scene becomes active and every other loaded scene is unloaded at this frame's end.
    // Faults with engine::Error for an unregistered name or a failing builder (the half-built
    // scene is unloaded), OperationCanceled when `token` fires during the wait.
    static Task<Scene*> LoadSceneAsync(std::string name, bool additive = true, CancellationToken token = {});

    // Asks the engine to unload (deferred to the end of the frame: SceneUnloading first, which
    // ends the scene's scopes, then its objects are destroyed). Completes at the first update walk
    // after the unload. Faults with engine::Error when no scene of that name is loaded or the scene
    // is the last one loaded.
    static Task<void> UnloadSceneAsync(std::string name);
    static Task<void> UnloadSceneAsync(Scene& scene);

    // A scene of that name is loaded and not about to be unloaded.
    static bool IsLoaded(std::string_view name);

private:
    static Task<void> WaitUnloaded(Ref<Scene> scene);
    static Task<void> Fail(std::string text);
};

} // namespace engine

#include "framework/scenes/RemoveSelfScene.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

engine::Task<void> RemoveSelfSceneAsync(engine::Ref<engine::SceneObject> member) {
    auto contextWait = Context::GetContextAsync();
    Context* context = co_await std::move(contextWait);
    // The scene is looked up only now: the object may have moved while the context was awaited.
    engine::SceneObject* object = member.Get();
    if (!object) {
        throw engine::Error("RemoveSelfScene: the object was destroyed before its scene could be removed");
    }
    Fw::SceneManager* manager = context->SceneManager();
    if (!manager) {
        throw engine::Error("RemoveSelfScene: no scene manager is registered", object->DebugName());
    }
    auto removal = manager->RemoveScene(object->GetScene().Name());
    co_await std::move(removal);
}

} // namespace KestrelFramework::Fw

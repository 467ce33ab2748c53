#include "framework/scenes/AutoInactive.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace KestrelFramework::Fw {

void AutoInactive::OnFixedUpdate() {
    engine::SceneObject& object = GetSceneObject();
    // Compared by name, as the scene manager names scenes: one text is both address and name.
    if (object.GetScene().Name() == engine::Engine::Current().ActiveScene().Name()) {
        return;
    }
    object.SetActive(false);
    if (_destroy) {
        engine::SceneObject::Destroy(object);
    }
}

} // namespace KestrelFramework::Fw

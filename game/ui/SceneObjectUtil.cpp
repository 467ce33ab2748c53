/*
 * Both overloads destroy through one weak lookup; the pointer overload also accepts null, and
 * clears the variable even when the object was already gone.
 */
#include "game/ui/SceneObjectUtil.h"

namespace Orrin::Game {

void SceneObjectUtil::DestroyIfAlive(const engine::Ref<engine::SceneObject>& object) {
    if (engine::SceneObject* alive = object.Get()) {
        engine::SceneObject::Destroy(*alive);
    }
}

void SceneObjectUtil::DestroyIfAlive(engine::Ref<engine::SceneObject>* variable) {
    if (variable == nullptr) {
        return;
    }
    DestroyIfAlive(*variable);
    *variable = nullptr;
}

} // namespace Orrin::Game

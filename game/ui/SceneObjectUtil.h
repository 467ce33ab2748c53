#pragma once
// Destroys scene objects that may already be gone (effects that end on their own, views torn down
// by their parent) without the caller testing first. Static; the scene owns the objects.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game {

class SceneObjectUtil {
public:
    // Destroys the object if it still exists; nothing otherwise.
    static void DestroyIfAlive(const engine::Ref<engine::SceneObject>& object);
    // The same, then clears the caller's variable.
    static void DestroyIfAlive(engine::Ref<engine::SceneObject>* variable);
};

} // namespace Orrin::Game

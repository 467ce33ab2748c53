#include "game/app/SceneScopeFinder.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game {

engine::di::LifetimeScope* SceneScopeFinder::FindSceneRootScope(const engine::di::LifetimeScope* scope) {
    if (scope == nullptr || scope->IsDestroyed()) {
        return nullptr;
    }
    const engine::Scene& scene = scope->GetSceneObject().GetScene();
    if (scene.IsDestroyed() || !scene.IsLoaded()) {
        return nullptr;
    }
    for (engine::SceneObject* root : scene.Roots()) {
        // A window scope that sits on a root ahead of the main scope must not become its own
        // parent, so it is passed over and the walk goes on, on the same root and beyond it.
        for (engine::di::LifetimeScope* candidate : root->GetComponents<engine::di::LifetimeScope>()) {
            if (candidate != scope) {
                return candidate;
            }
        }
    }
    return nullptr;
}

} // namespace Orrin::Game

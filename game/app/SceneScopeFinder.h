#pragma once
// Finds the scope a window or panel scope joins: the main scope on a root object of its own scene.
// Stateless and static. Only the root objects' own components count (not their children's), roots
// are walked in the scene's root order, and the asking scope never answers for itself.
#include "engine/di/LifetimeScope.h"

namespace Orrin::Game {

class SceneScopeFinder {
public:
    // The first scope on a root object of `scope`'s scene other than `scope` itself; null when
    // `scope` is null or destroyed, when its scene is no longer loaded, or when no other root
    // object carries a scope. The answer is kept within the current frame.
    static engine::di::LifetimeScope* FindSceneRootScope(const engine::di::LifetimeScope* scope);
};

} // namespace Orrin::Game

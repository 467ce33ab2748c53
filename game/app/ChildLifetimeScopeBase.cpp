#include "game/app/ChildLifetimeScopeBase.h"

#include "game/app/SceneScopeFinder.h"

namespace Orrin::Game {

engine::di::LifetimeScope* ChildLifetimeScopeBase::FindParent() {
    return SceneScopeFinder::FindSceneRootScope(this);
}

// Building at start rather than at creation lets the scene's main scope, which builds as soon as
// it is created, exist first whatever order the scene's objects were made in.
void ChildLifetimeScopeBase::OnStart() {
    Build();
}

} // namespace Orrin::Game

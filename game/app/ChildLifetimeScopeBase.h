#pragma once
// The base of the scopes that windows and panels carry inside a scene (a game-over panel, a card
// list). Such a scope does not build when its object is created; it builds when its component
// starts, before its first frame, under the first other scope on a root object of its own scene
// (SceneScopeFinder), so what it does not register resolves from the scene's main scope. With no
// such scope it builds under the application root scope. Derived scopes only Configure().
#include "engine/di/LifetimeScope.h"

namespace Orrin::Game {

class ChildLifetimeScopeBase : public engine::di::LifetimeScope {
protected:
    engine::di::LifetimeScope* FindParent() final;
    bool AutoBuild() const final { return false; }
    // A failed build (a missing registration) is logged by the engine with this component as context.
    void OnStart() final;
};

} // namespace Orrin::Game

/*
 * Ties a Scope to a component's life: OnCreate or a direct call builds it under the parent's
 * scope, and OnDestroy disposes it. Only a Ref is held here, since the parent scope owns the
 * child.
 */
#include "engine/di/LifetimeScope.h"

#include "engine/core/Assert.h"
#include "engine/di/RootScope.h"
#include "engine/scene/SceneObject.h"

namespace engine::di {

void LifetimeScope::Build() {
    if (built_ || building_) {
        return;
    }
    ENGINE_ASSERT(!IsDestroyed(), "Build on a destroyed LifetimeScope");
    // Set before the parent builds, so a loop A to B to A reaches A again and asserts instead of
    // recursing.
    building_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{building_};

    Scope* parentScope = nullptr;
    LifetimeScope* parent = FindParent();
    if (parent && parent != this) {
        ENGINE_ASSERT(!parent->building_, "LifetimeScope parents form a loop at " + DebugName());
        parent->Build();
        parentScope = parent->GetScope();
        ENGINE_ASSERT(parentScope != nullptr, "the parent of " + DebugName() + " has no live scope");
    } else {
        parentScope = &RootScope::Get();
    }
    Scope& scope = parentScope->CreateChild([this](ContainerBuilder& builder) { Configure(builder); });
    scope_ = Ref<Scope>(scope);
    // Reached only when CreateChild succeeded, so a build that threw can be tried again.
    built_ = true;
    // Comes before ScheduleStart: if the owner is already destroyed, the scope ends here and
    // nothing is queued.
    scope.AddTo(*this);
    scope.ScheduleStart();
}

Resolver& LifetimeScope::GetResolver() const {
    Scope* scope = scope_.Get();
    ENGINE_ASSERT(scope != nullptr, "GetResolver on a LifetimeScope without a live scope: " + DebugName());
    return scope->GetResolver();
}

void LifetimeScope::OnCreate() {
    if (AutoBuild()) {
        Build();
    }
}

void LifetimeScope::OnDestroy() {
    if (Scope* scope = scope_.Get()) {
        scope->Dispose();
    }
}

} // namespace engine::di

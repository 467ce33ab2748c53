#include "engine/di/RootScope.h"

#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/TestReset.h"

namespace engine::di {

namespace {
struct State {
    std::vector<std::function<void(ContainerBuilder&)>> registrations;
    ObjectPtr<Scope> scope;
};
State& Root() {
    // Never destroyed: at exit, releasing the scope would bury it in a graveyard already gone.
    static State& state = *new State;
    return state;
}

TestResetEntry reset{"engine::di::RootScope", [] {
                         RootScope::End();
                         Root().registrations.clear();
                     }};
} // namespace

void RootScope::AddRegistrations(std::function<void(ContainerBuilder&)> configure) {
    ENGINE_ASSERT(!IsBuilt(), "RootScope::AddRegistrations after the root scope was built");
    Root().registrations.push_back(std::move(configure));
}

Scope& RootScope::Build() {
    ENGINE_ASSERT(!IsBuilt(), "RootScope::Build called twice");
    End(); // a root scope disposed directly is replaced
    ContainerBuilder builder;
    for (const auto& configure : Root().registrations) {
        if (configure) {
            configure(builder);
        }
    }
    Root().scope = Scope::CreateRoot(builder);
    Root().scope->ScheduleStart();
    return *Root().scope;
}

Scope& RootScope::Get() {
    if (!IsBuilt()) {
        return Build();
    }
    return *Root().scope;
}

bool RootScope::IsBuilt() {
    return Root().scope != nullptr && !Root().scope->IsDisposed();
}

void RootScope::End() {
    // Moved out first: a Dispose that reaches back into RootScope sees no root scope.
    ObjectPtr<Scope> scope = std::move(Root().scope);
    if (scope) {
        scope->Dispose();
    }
}

} // namespace engine::di

#pragma once
// The application root scope: one process-wide scope, the parent of every LifetimeScope that finds
// no other. Each layer contributes registrations at start-up (AddRegistrations, applied in the order
// added); Build() makes the scope (Get() builds it on first use). Entry points start at the first
// start pass after the build (ContainerBuilder::RegisterEntryPoint), so an Engine must exist when
// they are registered. End() before the Engine goes; TestReset ends it and forgets the
// registrations, so each test starts with none.
#include <functional>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/Scope.h"

namespace engine::di {

class RootScope {
public:
    // Before the build only.
    static void AddRegistrations(std::function<void(ContainerBuilder&)> configure);
    static Scope& Build(); // once; a failure (ResolveError) propagates and leaves no root scope
    static Scope& Get();   // builds on first use
    static bool IsBuilt();
    // Ends the root scope (and every scope below it); the registrations stay for a later build.
    static void End();
};

} // namespace engine::di

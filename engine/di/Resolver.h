#pragma once
// The lookup side of a scope. Resolve<T>() finds exactly T's key (a registration's own type, or only
// its As<I>() keys): in this scope, then up the parents; the registering scope makes the instance on
// first use and resolves its dependencies from itself upward. The reference stays valid until that
// scope ends. Absence or a cycle throws ResolveError naming the chain; a disposed scope asserts.
#include <functional>

#include "engine/di/detail/TypeKey.h"

namespace engine::di {

class ContainerBuilder;
class Scope;

class Resolver {
public:
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    template <class T> T& Resolve() { return *static_cast<T*>(ResolveKey(detail::TypeKey::Of<T>())); }
    // A child scope owned by this one and ended before it (newest child first). Its entry points
    // start at the first start pass after the build (ContainerBuilder::RegisterEntryPoint).
    Scope& CreateScope(const std::function<void(ContainerBuilder&)>& configure);
    Scope& GetScope() const { return scope_; }

private:
    friend class Scope;
    explicit Resolver(Scope& scope) : scope_(scope) {}
    void* ResolveKey(const detail::TypeKey& key);

    Scope& scope_;
};

} // namespace engine::di

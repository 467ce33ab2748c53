#pragma once
// The scopes bound to a component (LifetimeScope's own, Scope::AddTo). One handler on the engine's
// SceneUnloading ends, newest first, every bound scope whose component belongs to the unloading
// scene, so presenters are disposed while their views still exist. Main thread only.
#include <cstdint>

namespace engine {
class Component;
}

namespace engine::di {
class Scope;
}

namespace engine::di::detail {

class SceneScopeRegistry {
public:
    static std::uint64_t Add(Scope& scope, Component& owner); // answers the entry's id
    static void Remove(std::uint64_t id);
    static std::size_t Count();
};

} // namespace engine::di::detail

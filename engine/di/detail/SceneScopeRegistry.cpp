/*
 * Keeps one process-wide table of scopes, each paired with the component it is bound to, and
 * disposes the matching ones when a scene unloads. Adding an entry also makes sure a single
 * handler sits on the current engine's SceneUnloading. That handler follows each owner to its
 * scene to decide which scopes end.
 */
#include "engine/di/detail/SceneScopeRegistry.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/di/Scope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::di::detail {

namespace {
struct Entry {
    Ref<Scope> scope;
    Ref<Component> owner;
};

struct State {
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Entry> entries;
    Subscription hook;
    // Expires with the engine that holds the hook (the handler owns the marker), so the next engine
    // gets a hook of its own.
    std::weak_ptr<int> hookAlive;
};

State& Registry() {
    static State state;
    return state;
}

// Ids only grow, so walking the map backwards gives the newest binding first. Matches are gathered
// before any is disposed, because a Dispose that reaches Remove would erase entries under the
// iterator.
void OnSceneUnloading(Scene& scene) {
    std::vector<Ref<Scope>> ending;
    auto& entries = Registry().entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Component* owner = it->second.owner.Get();
        if (owner && &owner->GetSceneObject().GetScene() == &scene) {
            ending.push_back(it->second.scope);
        }
    }
    for (auto& scope : ending) {
        // Read again at its turn: a scope that ended along with an earlier one is skipped.
        if (Scope* live = scope.Get()) {
            live->Dispose();
        }
    }
}

void EnsureHook() {
    auto& state = Registry();
    // With no engine the entry is still stored, and the next Add tries to hook again.
    if (!state.hookAlive.expired() || !Engine::Exists()) {
        return;
    }
    auto marker = std::make_shared<int>(0);
    state.hookAlive = marker;
    state.hook = Engine::Current().SceneUnloading().Add([marker](Scene& scene) { OnSceneUnloading(scene); });
}

// nextId runs on, so an id from before the reset cannot erase a later entry.
TestResetEntry reset{"engine::di::SceneScopeRegistry", [] {
                         auto& state = Registry();
                         state.entries.clear();
                         state.hook.Dispose();
                         state.hookAlive.reset();
                     }};
} // namespace

std::uint64_t SceneScopeRegistry::Add(Scope& scope, Component& owner) {
    EnsureHook();
    auto& state = Registry();
    const std::uint64_t id = state.nextId++;
    state.entries.emplace(id, Entry{Ref<Scope>(scope), Ref<Component>(owner)});
    return id;
}

void SceneScopeRegistry::Remove(std::uint64_t id) {
    Registry().entries.erase(id);
}

std::size_t SceneScopeRegistry::Count() {
    return Registry().entries.size();
}

} // namespace engine::di::detail

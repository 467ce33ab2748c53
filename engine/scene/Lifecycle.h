#pragma once
// The only caller of component hooks, and the rules of activation, starting and destruction.
// Every hook call is an exception boundary: the error is logged with the component as context.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Lifecycle {
public:
    // Runs `hook` on `component` inside an exception boundary named `where`.
    static void Call(Component& component, const char* where, void (Component::*hook)());
    template <class... Args, class... Given>
    static void Call(Component& component, const char* where, void (Component::*hook)(Args...),
                     Given&&... args) {
        try {
            (component.*hook)(std::forward<Given>(args)...);
        } catch (...) {
            ReportHookError(component, where);
        }
    }

    // A component that just joined an object active in hierarchy: OnCreate (once), OnEnable.
    static void Awaken(Component& component);
    // Objects that just became active in hierarchy (pre-order) / inactive.
    static void ActivateTree(SceneObject& root);
    static void DeactivateTree(SceneObject& root);
    static void Enable(Component& component);
    static void Disable(Component& component);
    // Ends a component now: OnDisable, OnDestroy if OnCreate ran, routines stopped, token fired.
    static void EndComponent(Component& component);
    // The engine's deferred destruction of one batch of objects (step 11), in queue order. Each
    // tree ends children before parents (the last child first), each object's components in add
    // order; what a hook adds to a dying tree meanwhile (a child, a component, an object moved
    // in) is ended with it before the tree reads as destroyed. Then handles read absent and the
    // trees leave their parents' children or their scenes' roots, in one pass per list after the
    // batch (so a hook later in the batch may still see an ended sibling, reading destroyed), and
    // go to the graveyard for the sweep.
    static void DestroyBatch(const std::vector<Ref<SceneObject>>& batch);
    // Bumped by every component or object attached anywhere: tells DestroyBatch a hook added one.
    static void Attached() { ++attachVersion_; }

    // Walk helpers used by the Engine: the hooks are protected, so the engine goes through here.
    static void Start(Component& component);
    static void FixedUpdate(Component& component) {
        Call(component, "OnFixedUpdate", &Component::OnFixedUpdate);
    }
    static void Update(Component& component) { Call(component, "OnUpdate", &Component::OnUpdate); }
    static void LateUpdate(Component& component) {
        Call(component, "OnLateUpdate", &Component::OnLateUpdate);
    }
    static void ApplicationPause(Component& component, bool paused);
    static void ApplicationFocus(Component& component, bool focused);
    static void ApplicationQuit(Component& component);
    static void TriggerEnter(Component& component, Component& other);
    static void TriggerStay(Component& component, Component& other);
    static void TriggerExit(Component& component, Component& other);
    static void ParticleSystemStopped(Component& component);
    static void AnimationEvent(Component& component, std::string_view name);

    // Changes whenever the set or order of started components may have changed (a start, a
    // destruction, a move in the hierarchy, a scene load or unload): the engine rebuilds its
    // cached walk list then. Activation and enabling need no bump: walks re-check every entry.
    static std::uint64_t StructureVersion() { return structureVersion_; }
    static void StructureChanged() { ++structureVersion_; }
    static bool IsWalked(const Component& component) { return component.walked_ && component.started_; }

    static bool IsUpdatable(const Component& component) {
        return !component.IsDestroyed() && component.started_ && component.enabled_ &&
               component.owner_->ActiveInHierarchy();
    }
    static bool IsAwake(const Component& component) {
        return !component.IsDestroyed() && component.enabledNotified_;
    }

private:
    static inline std::uint64_t structureVersion_ = 0;
    static inline std::uint64_t attachVersion_ = 0;
    static void EndTree(SceneObject& object);
    static void MarkTree(SceneObject& object);
    static void ReportHookError(Component& component, const char* where);
    static void QueueStart(Component& component);
};

} // namespace engine

/*
 * Runs component hooks in their order as objects are activated, deactivated, started and
 * destroyed. Flags on each component record which hooks have run, so the entry points can be
 * called repeatedly without repeating a hook. Any hook may change the scene, so the walks work
 * from Ref snapshots and check state again before each step. Destruction first ends components,
 * then marks objects, and lastly takes them out of their owners' lists.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/LayoutChanges.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Lifecycle::Call(Component& component, const char* where, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (...) {
        ReportHookError(component, where);
    }
}

// Reads the exception in flight, so it must be called from inside a catch block.
void Lifecycle::ReportHookError(Component& component, const char* where) {
    Log::Exception(std::current_exception(), where, &component);
}

// startQueued_ keeps a component from being queued twice, for example when it is disabled and
// enabled again before the start pass; Start clears it. With no engine nothing is queued.
void Lifecycle::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_ || !Engine::Exists()) {
        return;
    }
    component.startQueued_ = true;
    Engine::Current().QueueStart(component);
}

void Lifecycle::Awaken(Component& component) {
    if (component.IsDestroyed() || !component.owner_->ActiveInHierarchy()) {
        return;
    }
    if (!component.created_) {
        // Set before the hook, so an OnCreate that toggles its own component and comes back here
        // does not run a second time. A disabled component still gets OnCreate; only OnEnable
        // waits for enabled_.
        component.created_ = true;
        Call(component, "OnCreate", &Component::OnCreate);
    }
    // Checked again because OnCreate may have disabled, deactivated or destroyed the component. If
    // it toggled enabled_ off and on, the nested call has already run OnEnable and
    // enabledNotified_ stops a second one.
    if (component.enabled_ && !component.enabledNotified_ && component.owner_->ActiveInHierarchy() &&
        !component.IsDestroyed()) {
        component.enabledNotified_ = true;
        Call(component, "OnEnable", &Component::OnEnable);
        QueueStart(component);
    }
}

namespace {
// Lists parents before their children. The root is taken whatever its own flag says, but a child
// switched off itself is left out with its whole subtree, since a change above does not alter its
// state.
void CollectActivating(SceneObject& object, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(object);
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf()) {
            CollectActivating(*child, out);
        }
    }
}
} // namespace

void Lifecycle::ActivateTree(SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    CollectActivating(root, objects);
    // Every flag is set before the first hook runs, so a hook that looks at another object of the
    // tree already sees it active.
    for (auto& object : objects) {
        object->activeInHierarchy_ = true;
    }
    for (auto& ref : objects) {
        SceneObject* object = ref.Get();
        // A hook of an earlier object may have destroyed this one or switched it off again.
        if (!object || !object->ActiveInHierarchy()) {
            continue;
        }
        // A hook may add components and so reallocate components_, which would break a direct
        // walk. Those added meanwhile are not in this snapshot.
        std::vector<Ref<Component>> components;
        for (const auto& component : object->components_) {
            components.emplace_back(*component);
        }
        for (auto& component : components) {
            if (auto* live = component.Get(); live && object->ActiveInHierarchy()) {
                Awaken(*live);
            }
        }
    }
}

void Lifecycle::DeactivateTree(SceneObject& root) {
    std::vector<Ref<SceneObject>> objects;
    CollectActivating(root, objects);
    for (auto& object : objects) {
        object->activeInHierarchy_ = false;
    }
    for (auto& ref : objects) {
        SceneObject* object = ref.Get();
        // Skips an object that an earlier OnDisable made active again.
        if (!object || object->ActiveInHierarchy()) {
            continue;
        }
        std::vector<Ref<Component>> components;
        for (const auto& component : object->components_) {
            components.emplace_back(*component);
        }
        for (auto& component : components) {
            if (auto* live = component.Get()) {
                // Routines stop even on a disabled component, for which Disable returns without
                // calling a hook.
                live->StopAllRoutines();
                Disable(*live);
            }
        }
    }
}

void Lifecycle::Enable(Component& component) {
    Awaken(component);
}

void Lifecycle::Disable(Component& component) {
    // Pairs OnDisable with an earlier OnEnable: a component that was never enabled, or was already
    // disabled, gets no call.
    if (!component.enabledNotified_) {
        return;
    }
    component.enabledNotified_ = false;
    Call(component, "OnDisable", &Component::OnDisable);
}

// The order matters: OnDisable, then OnDestroy, then the cancellation token, then the
// subscriptions. The component is marked destroyed last, so its hooks still run on one that counts
// as live.
void Lifecycle::EndComponent(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    Disable(component);
    component.StopAllRoutines();
    if (component.created_) {
        Call(component, "OnDestroy", &Component::OnDestroy);
    }
    // Repeated because OnDestroy may itself have started a routine.
    component.StopAllRoutines();
    component.destroySource_.Cancel();
    // Subscriptions handed to the component end newest first.
    while (!component.owned_.empty()) {
        // Taken out of the list before it is disposed, so a disposal that adds to owned_ disturbs
        // nothing; the loop ends the new one too.
        auto subscription = std::move(component.owned_.back());
        component.owned_.pop_back();
        subscription.Dispose();
    }
    component.MarkDestroyed();
    StructureChanged();
}

void Lifecycle::EndTree(SceneObject& object) {
    // A hook may attach a child or a component anywhere, this tree included: each step repeats
    // until a run of it attached nothing. A run over what already ended calls no hook, so a repeat
    // costs one walk of the subtree.
    for (;;) {
        std::uint64_t seen = 0;
        do {
            seen = attachVersion_;
            // Children end before the object's own components, the last child first.
            for (std::size_t i = object.children_.size(); i-- > 0;) {
                // A hook may have shortened the list since the index was taken.
                if (i < object.children_.size()) {
                    EndTree(*object.children_[i]);
                }
            }
        } while (seen != attachVersion_);
        std::vector<Ref<Component>> components;
        for (const auto& component : object.components_) {
            if (!component->IsDestroyed()) {
                components.emplace_back(*component);
            }
        }
        for (auto& ref : components) {
            if (Component* component = ref.Get()) {
                EndComponent(*component);
            }
        }
        // Still compares with the version from before the last child pass. If it was 7 and an
        // OnDestroy above attached a child, it is now 8, and the outer loop runs again to end that
        // child.
        if (seen == attachVersion_) {
            return;
        }
    }
}

// Kept apart from EndTree so that no object of the tree is marked until all its hooks have run.
void Lifecycle::MarkTree(SceneObject& object) {
    for (const auto& child : object.children_) {
        MarkTree(*child);
    }
    object.MarkDestroyed();
}

namespace {
// Moves the destroyed entries of `list` to the graveyard, keeping the order of the others.
void BuryDestroyed(std::vector<std::unique_ptr<SceneObject>>& list) {
    // Compacts in one pass: from A, B, C, D with B and D destroyed, A stays, C moves to the second
    // slot, and the two emptied slots at the end are erased.
    auto kept = list.begin();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->IsDestroyed()) {
            detail::Bury(std::move(*it));
        } else {
            if (kept != it) {
                *kept = std::move(*it);
            }
            ++kept;
        }
    }
    list.erase(kept, list.end());
}
} // namespace

void Lifecycle::DestroyBatch(const std::vector<Ref<SceneObject>>& batch) {
    // Detaching each object from its owner's list on its own would shift that list once per
    // object: with many siblings ending together (elements of a long list) that is quadratic.
    std::vector<Ref<SceneObject>> parents;
    std::vector<Scene*> scenes;
    for (const auto& ref : batch) {
        SceneObject* object = ref.Get();
        // Empty when an earlier entry already ended this object, as with a duplicate or a child
        // listed after its parent.
        if (!object) {
            continue;
        }
        EndTree(*object);
        MarkTree(*object);
        StructureChanged();
        // Told while the parent is still above, so the layout the object leaves is marked.
        LayoutChanges::Notify(*object, LayoutChanges::Kind::Changed);
        // Only the owner is noted here, the parent or, for a root, the scene; the lists stay
        // untouched until every object of the batch has ended.
        if (object->parent_) {
            parents.emplace_back(*object->parent_);
        } else {
            scenes.push_back(object->scene_);
        }
    }
    // A parent ended in the same batch leaves with its whole tree; only live owners are compacted.
    std::vector<SceneObject*> owners;
    owners.reserve(parents.size());
    for (const auto& parent : parents) {
        if (SceneObject* live = parent.Get()) {
            owners.push_back(live);
        }
    }
    // Sorting brings equal pointers together for unique: three siblings note their parent three
    // times, yet its list is compacted once.
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (SceneObject* owner : owners) {
        BuryDestroyed(owner->children_);
    }
    std::sort(scenes.begin(), scenes.end());
    scenes.erase(std::unique(scenes.begin(), scenes.end()), scenes.end());
    for (Scene* scene : scenes) {
        BuryDestroyed(scene->roots_);
    }
}

void Lifecycle::Start(Component& component) {
    // Cleared before the checks, so a component found disabled or inactive now can be queued again
    // when it is next enabled.
    component.startQueued_ = false;
    if (component.started_ || component.IsDestroyed() || !component.enabled_ ||
        !component.owner_->ActiveInHierarchy()) {
        return;
    }
    // Set before the hook, so an OnStart that throws is logged and not tried again.
    component.started_ = true;
    StructureChanged();
    Call(component, "OnStart", &Component::OnStart);
}

// This and the forwarders below check neither enabled nor active state; choosing which components
// to call is left to the caller.
void Lifecycle::ApplicationPause(Component& component, bool paused) {
    Call(component, "OnApplicationPause", &Component::OnApplicationPause, paused);
}
void Lifecycle::ApplicationFocus(Component& component, bool focused) {
    Call(component, "OnApplicationFocus", &Component::OnApplicationFocus, focused);
}
void Lifecycle::ApplicationQuit(Component& component) {
    Call(component, "OnApplicationQuit", &Component::OnApplicationQuit);
}
void Lifecycle::TriggerEnter(Component& component, Component& other) {
    Call(component, "OnTriggerEnter", &Component::OnTriggerEnter, other);
}
void Lifecycle::TriggerStay(Component& component, Component& other) {
    Call(component, "OnTriggerStay", &Component::OnTriggerStay, other);
}
void Lifecycle::TriggerExit(Component& component, Component& other) {
    Call(component, "OnTriggerExit", &Component::OnTriggerExit, other);
}
void Lifecycle::ParticleSystemStopped(Component& component) {
    Call(component, "OnParticleSystemStopped", &Component::OnParticleSystemStopped);
}
void Lifecycle::AnimationEvent(Component& component, std::string_view name) {
    Call(component, "OnAnimationEvent", &Component::OnAnimationEvent, name);
}

} // namespace engine

/*
 * Builds and rearranges the tree of scene objects. Ownership travels as a unique_ptr: CreateWith
 * makes a node, AttachTo stores it in a parent's children or a scene's roots, and DetachFromOwner
 * takes it out again, so a move is a detach followed by an attach. AttachTo and SetActive compare
 * the wanted activity with the parent's and leave the hooks to Lifecycle. Edits also notify
 * LayoutChanges, and moves raise the structure version. Destroy queues the object with the engine.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/LayoutChanges.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene& scene, bool active)
    : name_(std::move(name)), scene_(&scene), activeSelf_(active) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, bool active) {
    return CreateWith(std::move(name), parent, active, false);
}

SceneObject& SceneObject::CreateUI(std::string name, SceneObject* parent, bool active) {
    return CreateWith(std::move(name), parent, active, true);
}

SceneObject& SceneObject::CreateWith(std::string name, SceneObject* parent, bool active, bool rect) {
    ENGINE_ASSERT(!parent || !parent->IsDestroyed(), "Create under a destroyed parent");
    Scene& scene = parent ? parent->GetScene() : Engine::Current().ActiveScene();
    // Plain new, because the constructor is private and std::make_unique cannot reach it.
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene, active));
    SceneObject& result = *object;
    RectTransform* rectTransform = rect ? new RectTransform() : nullptr;
    std::unique_ptr<Transform> transform(rectTransform ? rectTransform : new Transform());
    transform->owner_ = &result;
    result.transform_ = transform.get();
    result.rectTransform_ = rectTransform;
    // The transform is in place as the first component before AttachTo, which may activate the
    // object and does notify the layout.
    result.components_.push_back(std::move(transform));
    if (parent && parent->transform_) {
        // The layer is copied once, at creation; SetLayer on the parent and later moves do not
        // pass it on.
        result.layer_ = parent->layer_;
    }
    result.AttachTo(parent, scene, std::move(object));
    return result;
}

void SceneObject::AttachTo(SceneObject* parent, Scene& scene, std::unique_ptr<SceneObject> self) {
    Lifecycle::StructureChanged();
    Lifecycle::Attached();
    // Parent, scene and list entry are all set before activation below, so hooks run by it see the
    // object in its new place.
    parent_ = parent;
    SetSceneRecursive(scene);
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        scene.roots_.push_back(std::move(self));
    }
    // An object is active in hierarchy when its own flag is set and its parent is active, or, for
    // a root, when its scene is loaded. A move between two active parents changes nothing here and
    // runs neither walk.
    const bool shouldBeActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : scene.IsLoaded());
    if (shouldBeActive && !activeInHierarchy_) {
        Lifecycle::ActivateTree(*this);
    } else if (!shouldBeActive && activeInHierarchy_) {
        Lifecycle::DeactivateTree(*this);
    }
    LayoutChanges::Notify(*this, LayoutChanges::Kind::Changed);
}

// The object keeps its old parent_ and scene_ until AttachTo rewrites them, so the two calls
// belong together. The returned pointer owns the whole subtree; dropping it would free this object
// and its children.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    Lifecycle::StructureChanged();
    // Told while the old parent is still above, so the layout it leaves is marked.
    LayoutChanges::Notify(*this, LayoutChanges::Kind::Changed);
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& item) { return item.get() == this; });
    ENGINE_ASSERT(it != siblings.end(), "object missing from its owner's list: " + name_);
    // Ownership leaves the list before the erase; erasing the slot while it still held the pointer
    // would delete this object inside its own method.
    auto self = std::move(*it);
    siblings.erase(it);
    return self;
}

void SceneObject::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) {
        child->SetSceneRecursive(scene);
    }
}

void SceneObject::Destroy(SceneObject& object) {
    if (object.IsDestroyed() || object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    Engine::Current().QueueDestroy(object);
}

std::string SceneObject::DebugName() const {
    return "'" + name_ + "'";
}

bool SceneObject::IsPinned() const {
    if (Object::IsPinned()) {
        return true;
    }
    for (const auto& component : components_) {
        if (component->IsPinned()) {
            return true;
        }
    }
    for (const auto& child : children_) {
        if (child->IsPinned()) {
            return true;
        }
    }
    return false;
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::SetActive(bool active) {
    ENGINE_ASSERT(!IsDestroyed(), "SetActive on a destroyed object " + name_);
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive parent the flag is just stored and no hook runs; AttachTo reads it if the
    // object later moves under an active one.
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_->IsLoaded();
    if (!parentActive) {
        return;
    }
    if (active) {
        Lifecycle::ActivateTree(*this);
    } else {
        Lifecycle::DeactivateTree(*this);
    }
    LayoutChanges::Notify(*this, LayoutChanges::Kind::Changed);
}

void SceneObject::SetLayer(int layer) {
    ENGINE_ASSERT(layer >= 0 && layer < 32, "layer out of range 0..31");
    layer_ = layer;
}

SceneObject& SceneObject::Child(std::size_t index) const {
    ENGINE_ASSERT(index < children_.size(), "child index out of range on " + name_);
    return *children_[index];
}

void SceneObject::SetParentObject(SceneObject* parent) {
    ENGINE_ASSERT(!IsDestroyed(), "SetParent on a destroyed object " + name_);
    if (parent == parent_) {
        // The largest index is clamped to the last position, so setting the same parent again
        // moves the object to the end of its siblings without a detach or activation hooks.
        SetSiblingIndex(static_cast<std::size_t>(-1));
        return;
    }
    // The walk starts at the new parent itself, so it also catches an object being parented to
    // itself. A cycle would leave the subtree owned by its own member, out of reach of any scene.
    for (SceneObject* ancestor = parent; ancestor; ancestor = ancestor->parent_) {
        ENGINE_ASSERT(ancestor != this, "SetParent would make " + name_ + " its own ancestor");
    }
    Scene& scene = parent ? parent->GetScene() : *scene_;
    auto self = DetachFromOwner();
    AttachTo(parent, scene, std::move(self));
    transform_->OnParentChanged();
}

void SceneObject::MoveToScene(Scene& scene) {
    ENGINE_ASSERT(!IsDestroyed(), "MoveToScene on a destroyed object " + name_);
    // A nested object of the same scene goes on and becomes a root; the early return is for one
    // that is already a root there.
    if (!parent_ && scene_ == &scene) {
        return;
    }
    auto self = DetachFromOwner();
    AttachTo(nullptr, scene, std::move(self));
    transform_->OnParentChanged();
}

std::size_t SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    Lifecycle::StructureChanged();
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const std::size_t from = SiblingIndex();
    // The list holds this object, so its size is at least 1 and the subtraction cannot wrap.
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) {
        return;
    }
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index means the final position, counted after the removal. Moving A to 2 in A, B, C, D
    // leaves B, C, D, and the insert gives B, C, A, D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
    LayoutChanges::Notify(*this, LayoutChanges::Kind::Changed);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Lifecycle::Attached();
    // The reference stays valid while Awaken runs hooks: if they add components, components_ may
    // reallocate, but the component itself does not move.
    Component& added = *component;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        Lifecycle::Awaken(added);
    }
    LayoutChanges::Notify(*this, LayoutChanges::Kind::Changed);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    struct Finder {
        static SceneObject* Find(SceneObject& object, std::string_view tag) {
            // An inactive object ends the search of its whole subtree, since nothing below it can
            // be active in hierarchy.
            if (!object.activeInHierarchy_) {
                return nullptr;
            }
            // A destroyed match is passed over, but its children are still searched.
            if (object.tag_ == tag && !object.IsDestroyed()) {
                return &object;
            }
            for (const auto& child : object.children_) {
                if (auto* found = Find(*child, tag)) {
                    return found;
                }
            }
            return nullptr;
        }
    };
    for (SceneObject* root : LoadedRoots()) {
        if (auto* found = Finder::Find(*root, tag)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::LoadedRoots() {
    std::vector<SceneObject*> roots;
    // Without an engine the searches built on this list find nothing and answer null.
    if (!Engine::Exists()) {
        return roots;
    }
    for (Scene* scene : Engine::Current().LoadedScenes()) {
        for (const auto& root : scene->roots_) {
            roots.push_back(root.get());
        }
    }
    return roots;
}

} // namespace engine

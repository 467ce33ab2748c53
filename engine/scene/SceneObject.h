#pragma once
// A node of a scene: name, active flags, layer, tag, a Transform (a RectTransform for UI objects),
// children in sibling order and components in add order. Owned by its parent or, as a root, by its
// scene; others hold Ref<SceneObject>. Lookups match base classes and interfaces, first in add
// order (InChildren: pre-order, self first), and answer null on absence; a returned pointer is kept
// within the current frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class Transform;
class RectTransform;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // Under `parent`, or a root of the active scene. Created inactive: OnCreate waits for activation.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool active = true);
    // The same with a RectTransform, for UI objects.
    static SceneObject& CreateUI(std::string name, SceneObject* parent = nullptr, bool active = true);
    // Deferred: the object stays alive, updated and reporting until the end of the frame; then
    // OnDisable, OnDestroy and the destroy tokens, children first (the last child first), and
    // handles read absent. Memory goes at a later sweep once no coroutine frame pins any part of it.
    // Safe from any hook; ChildCount() of the parent changes only then. Repeated calls are no-ops.
    static void Destroy(SceneObject& object);
    bool IsDestroyPending() const { return destroyPending_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string DebugName() const override;
    // Its components and children go with it, so a pin on any of them holds the whole tree.
    bool IsPinned() const override;
    std::string Path() const; // "Root/Child/Leaf"

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Hooks run inside the call (pre-order; each object's components in add order); a walk skips
    // what it deactivated. Deactivation stops the routines of the deactivated components.
    void SetActive(bool active);

    int Layer() const { return layer_; } // 0..31
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Scene& GetScene() const { return *scene_; }
    Transform& GetTransform() const { return *transform_; }
    RectTransform* GetRectTransform() const { return rectTransform_; } // null for a plain Transform

    SceneObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const;
    // Moves this object under `parent` (null: a root of its scene) at the end of its children.
    // Activation hooks run when the move changes the active-in-hierarchy state.
    void SetParentObject(SceneObject* parent);
    // Moves this object to another scene as a root.
    void MoveToScene(Scene& scene);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index); // clamped to the last index

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        ENGINE_ASSERT(!IsDestroyed(), "AddComponent on a destroyed object " + name_);
        auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = Match<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_) {
            if (T* match = Match<T>(*component)) {
                result.push_back(match);
            }
        }
        return result;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren<T>(result, includeInactive);
        return result;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object; object = object->parent_) {
            if (includeInactive || object->activeInHierarchy_) {
                if (auto* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The component as a T, as dynamic_cast<T*> answers it but read from the type cache (see
    // ComponentTypeCache); null when it is not one or is destroyed. For walks over Components().
    template <class T> static T* Match(const Component& component) {
        if (component.IsDestroyed()) {
            return nullptr;
        }
        auto& live = const_cast<Component&>(component);
        return live.TypeRecord().template Cast<T>(&live);
    }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }

    // The first active object with that tag in the loaded scenes (load order, hierarchy order).
    static SceneObject* FindWithTag(std::string_view tag);
    // The first component of type T on an active object of the loaded scenes.
    template <class T> static T* FindFirstActive();

private:
    friend class Lifecycle;
    friend class Scene;
    friend class Engine;
    SceneObject(std::string name, Scene& scene, bool active);
    static SceneObject& CreateWith(std::string name, SceneObject* parent, bool active, bool rect);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AttachTo(SceneObject* parent, Scene& scene, std::unique_ptr<SceneObject> self);
    void SetSceneRecursive(Scene& scene);
    template <class T> void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& component : components_) {
            if (T* match = Match<T>(*component)) {
                result.push_back(match);
            }
        }
        for (const auto& child : children_) {
            child->CollectInChildren<T>(result, includeInactive);
        }
    }
    template <class T> T* FindFirstActiveBelow() const {
        if (!activeInHierarchy_) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : children_) {
            if (auto* found = child->FindFirstActiveBelow<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // Roots of the loaded scenes, in scene load order then sibling order.
    static std::vector<SceneObject*> LoadedRoots();

    std::string name_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    RectTransform* rectTransform_ = nullptr; // transform_ when it is one
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T> T* SceneObject::FindFirstActive() {
    for (SceneObject* root : LoadedRoots()) {
        if (auto* found = root->FindFirstActiveBelow<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine

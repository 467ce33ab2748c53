/*
 * The component overloads fetch the component's scene object and pass it to the overload that
 * takes an object, so a change of behaviour belongs in the object version. Layer names are
 * likewise turned into numbers and passed on. Nothing is checked or cached along the way, so each
 * call reads the hierarchy as it stands.
 */
#include "framework/util/HierarchyExtensions.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KestrelFramework::Fw {

void HierarchyExtensions::AttachTo(engine::SceneObject& child, engine::SceneObject& parent,
                                   bool keepWorldPose) {
    // Both ends are references, so this can move a child under another parent but cannot detach it
    // to the top level.
    child.GetTransform().SetParent(&parent.GetTransform(), keepWorldPose);
}

void HierarchyExtensions::AttachTo(engine::SceneObject& child, const engine::Component& parent,
                                   bool keepWorldPose) {
    AttachTo(child, parent.GetSceneObject(), keepWorldPose);
}

// A const component still gives a mutable object, which is why its object can be reparented
// through it.
void HierarchyExtensions::AttachTo(const engine::Component& child, engine::SceneObject& parent,
                                   bool keepWorldPose) {
    AttachTo(child.GetSceneObject(), parent, keepWorldPose);
}

void HierarchyExtensions::AttachTo(const engine::Component& child, const engine::Component& parent,
                                   bool keepWorldPose) {
    AttachTo(child.GetSceneObject(), parent.GetSceneObject(), keepWorldPose);
}

bool HierarchyExtensions::HasChildren(const engine::SceneObject& object) {
    return object.ChildCount() > 0;
}

bool HierarchyExtensions::HasChildren(const engine::Component& component) {
    return HasChildren(component.GetSceneObject());
}

bool HierarchyExtensions::HasParent(const engine::SceneObject& object) {
    return object.Parent() != nullptr;
}

bool HierarchyExtensions::HasParent(const engine::Component& component) {
    return HasParent(component.GetSceneObject());
}

engine::SceneObject& HierarchyExtensions::ChildAt(const engine::SceneObject& object, std::size_t index) {
    // The const applies to the object passed in, not to its hierarchy: the child comes back
    // mutable.
    return object.Child(index);
}

engine::SceneObject& HierarchyExtensions::ChildAt(const engine::Component& component, std::size_t index) {
    return ChildAt(component.GetSceneObject(), index);
}

engine::SceneObject* HierarchyExtensions::ParentObject(const engine::SceneObject& object) {
    return object.Parent();
}

engine::SceneObject* HierarchyExtensions::ParentObject(const engine::Component& component) {
    return ParentObject(component.GetSceneObject());
}

engine::SceneObject& HierarchyExtensions::RootObject(engine::SceneObject& object) {
    engine::SceneObject* top = &object;
    // Climbs one level per step. For A under B under C, starting at A, top becomes B, then C, and
    // stops because C has no parent.
    while (top->Parent()) {
        top = top->Parent();
    }
    return *top;
}

engine::SceneObject& HierarchyExtensions::RootObject(const engine::Component& component) {
    return RootObject(component.GetSceneObject());
}

void HierarchyExtensions::SetLayerByName(engine::SceneObject& object, std::string_view name) {
    // The name is resolved on each call; for many objects, look the layer up once and set the
    // number.
    object.SetLayer(engine::Layers::NameToLayer(name));
}

void HierarchyExtensions::SetLayerByName(const engine::Component& component, std::string_view name) {
    SetLayerByName(component.GetSceneObject(), name);
}

// With R holding A and B, and A holding A1, the order is R, A, A1, B. Layers that descendants had
// of their own are overwritten, and the call depth grows with the depth of the hierarchy.
void HierarchyExtensions::SetLayerRecursive(engine::SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) {
        SetLayerRecursive(*child, layer);
    }
}

void HierarchyExtensions::SetLayerRecursive(const engine::Component& component, int layer) {
    SetLayerRecursive(component.GetSceneObject(), layer);
}

void HierarchyExtensions::SetLayerRecursive(engine::SceneObject& object, std::string_view name) {
    // The number picks the int overload, which recurses into itself, so the walk does not return
    // to the name lookup.
    SetLayerRecursive(object, engine::Layers::NameToLayer(name));
}

void HierarchyExtensions::SetLayerRecursive(const engine::Component& component, std::string_view name) {
    SetLayerRecursive(component.GetSceneObject(), name);
}

} // namespace KestrelFramework::Fw

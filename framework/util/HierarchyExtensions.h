#pragma once
// Shortcuts for parenting, child and parent lookup and layers. Every operation takes the object it
// works on, or a component standing for its object; nothing is kept. Failures are the engine's own:
// a child index out of range or an unknown layer name (-1) trips the engine's assertion.
#include <cstddef>
#include <string_view>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace KestrelFramework::Fw {

class HierarchyExtensions {
public:
    // Makes `child` a child of `parent`. keepWorldPose true keeps the world position, rotation and
    // scale; false keeps the local ones instead.
    static void AttachTo(engine::SceneObject& child, engine::SceneObject& parent, bool keepWorldPose = true);
    static void AttachTo(engine::SceneObject& child, const engine::Component& parent,
                         bool keepWorldPose = true);
    static void AttachTo(const engine::Component& child, engine::SceneObject& parent,
                         bool keepWorldPose = true);
    static void AttachTo(const engine::Component& child, const engine::Component& parent,
                         bool keepWorldPose = true);

    static bool HasChildren(const engine::SceneObject& object);
    static bool HasChildren(const engine::Component& component);
    static bool HasParent(const engine::SceneObject& object);
    static bool HasParent(const engine::Component& component);

    // The child at `index` in child order.
    static engine::SceneObject& ChildAt(const engine::SceneObject& object, std::size_t index);
    static engine::SceneObject& ChildAt(const engine::Component& component, std::size_t index);
    // Null at the top of the hierarchy.
    static engine::SceneObject* ParentObject(const engine::SceneObject& object);
    static engine::SceneObject* ParentObject(const engine::Component& component);
    // The top of the hierarchy: the object itself when it has no parent.
    static engine::SceneObject& RootObject(engine::SceneObject& object);
    static engine::SceneObject& RootObject(const engine::Component& component);

    // This object only.
    static void SetLayerByName(engine::SceneObject& object, std::string_view name);
    static void SetLayerByName(const engine::Component& component, std::string_view name);
    // This object, then each child's whole subtree in child order (pre-order). The name is looked up once.
    static void SetLayerRecursive(engine::SceneObject& object, int layer);
    static void SetLayerRecursive(const engine::Component& component, int layer);
    static void SetLayerRecursive(engine::SceneObject& object, std::string_view name);
    static void SetLayerRecursive(const engine::Component& component, std::string_view name);
};

} // namespace KestrelFramework::Fw

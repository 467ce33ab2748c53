#pragma once
// Position, rotation and scale of a SceneObject, and its place in the hierarchy. Every object has
// exactly one, created with it as its first component; it is never removed.
#include <cstddef>

#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
public:
    SceneObject* ParentObject() const;
    Transform* Parent() const;
    // Moves the object under `parent` (null: a root of its scene). keepWorld keeps the world
    // position, rotation and scale; otherwise the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index); // clamped to the last index
    void SetAsFirstSibling();
    void SetAsLastSibling();

protected:
    friend class SceneObject;
    Transform() = default;
    // Told after the object moved to another parent (world caches are stale).
    virtual void OnParentChanged() {}
};

} // namespace engine

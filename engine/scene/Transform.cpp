#include "engine/scene/Transform.h"

namespace engine {

SceneObject* Transform::ParentObject() const { return GetSceneObject().Parent(); }

Transform* Transform::Parent() const {
    auto* parent = ParentObject();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    (void)keepWorld;
    GetSceneObject().SetParentObject(parent ? &parent->GetSceneObject() : nullptr);
}

std::size_t Transform::ChildCount() const { return GetSceneObject().ChildCount(); }

Transform& Transform::GetChild(std::size_t index) const { return GetSceneObject().Child(index).GetTransform(); }

std::size_t Transform::GetSiblingIndex() const { return GetSceneObject().SiblingIndex(); }

void Transform::SetSiblingIndex(std::size_t index) { GetSceneObject().SetSiblingIndex(index); }

void Transform::SetAsFirstSibling() { GetSceneObject().SetSiblingIndex(0); }

void Transform::SetAsLastSibling() { GetSceneObject().SetSiblingIndex(static_cast<std::size_t>(-1)); }

} // namespace engine

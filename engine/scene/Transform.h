#pragma once
// Position, rotation and scale of a SceneObject, and its place in the hierarchy. Every object has
// exactly one, created with it as its first component; it is never removed. Local values are stored;
// world values are derived from the parent chain and cached until a local value on the chain or the
// parent changes. Euler angles are degrees, applied Z, then X, then Y, and read back in [0, 360):
// the angles last set are returned while the rotation was not written another way.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// The axes an offset or a rotation is measured along: the world's, or the transform's own.
enum class Space { World, Self };

class Transform : public Component {
public:
    SceneObject* ParentObject() const;
    Transform* Parent() const;
    // Moves the object under `parent` (null: a root of its scene). keepWorld keeps the world
    // position, rotation and scale (the scale as well as a local scale can express it under a
    // skewing parent); otherwise the local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index); // clamped to the last index
    void SetAsFirstSibling();
    void SetAsLastSibling();

    // Local values, relative to the parent (the world for a root). A RectTransform derives its
    // local x and y from its anchors; writing them moves its anchored position.
    Vector3 LocalPosition() const;
    virtual void SetLocalPosition(Vector3 position);
    const Quaternion& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    // World values. Rotation ignores the parents' scales; LossyScale is the world scale along the
    // object's own axes, exact unless a parent's non-uniform scale skews a rotated child.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, const Quaternion& rotation);

    // Translate moves by `offset` along the given axes (Self: this transform's rotated axes) or
    // along the axes of `relativeTo`. Rotate turns about the given axes (Self: the local ones).
    void Translate(Vector3 offset, Space space = Space::Self);
    void Translate(Vector3 offset, const Transform& relativeTo);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space space = Space::Self);

    // The object's axes in world space, unit length.
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;

    // The references live as long as the transform; a read after a write up the chain refreshes
    // what they show, so copy the matrix to keep a snapshot.
    const Matrix4x4& LocalToWorldMatrix() const;
    const Matrix4x4& WorldToLocalMatrix() const;
    // Points take position, rotation and scale; directions only rotation; vectors rotation and scale.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

protected:
    friend class SceneObject;
    Transform() { ExcludeFromFrameWalks(); }
    // Told after the object moved to another parent (world caches are stale).
    virtual void OnParentChanged();
    // Brings a lazily derived local value up to date before it is read (RectTransform layout).
    virtual void ResolveLocal() const {}
    // Marks the local matrix stale; descendants notice through the world version.
    void MarkLocalChanged() const { worldDirty_ = true; }

    // Written by SetLocalPosition and, lazily, by a RectTransform's layout.
    mutable Vector3 localPosition_;

private:
    struct WorldEulerHint {
        Vector3 degrees;
        Quaternion parentRotation; // the parent's world rotation the angles were set under
    };

    void EnsureWorld() const;
    void ClearEulerHints();
    void WriteLocalRotation(const Quaternion& rotation);
    // The world Euler angles last set, if the world rotation still equals what they describe.
    std::optional<Vector3> WorldEulerHintNow() const;

    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    std::optional<Vector3> localEulerHint_;
    std::optional<WorldEulerHint> worldEulerHint_;

    // World cache: valid while nothing local changed and the parent (by serial) still has the world
    // version this cache was built from. Every rebuild bumps worldVersion_, so a change anywhere up
    // the chain reaches descendants on their next read without a walk down on write.
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    mutable std::uint64_t parentSerial_ = 0;
    mutable std::uint64_t parentVersion_ = 0;
    mutable std::uint64_t worldVersion_ = 0;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
};

} // namespace engine

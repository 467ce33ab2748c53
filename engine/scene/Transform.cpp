/*
 * Stores local position, rotation and scale and derives world values from the parent chain on
 * demand. A local write only marks this object's own cache dirty; a world read goes through
 * EnsureWorld, which refreshes the ancestors first and rebuilds when the local values, the parent
 * or the parent's world version differ from what the cache was built from. World setters convert
 * their input through the parent's world values and store the result as local values. Beside the
 * quaternion, Euler hints remember the angles last set, so they can be read back instead of being
 * recomputed from the rotation.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Maps an angle into [0, 360) by removing whole turns: -90 has floor(-0.25) = -1 and becomes 270,
// while 370 has floor(1.03) = 1 and becomes 10.
float WrapDegrees(float degrees) {
    float value = degrees - 360.0f * Mathf::Floor(degrees / 360.0f);
    // The subtraction can round to 360 for tiny negative angles; + 0 turns -0 into +0.
    if (value >= 360.0f) {
        value -= 360.0f;
    }
    if (value < 0.0f) {
        value += 360.0f;
    }
    return value + 0.0f;
}

Vector3 WrapDegrees(Vector3 degrees) {
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

// The scale left on the diagonal once `rotation` is taken out of a rotation-and-scale matrix.
// Exact when the matrix is rotation * scale; under a skew it is the closest per-axis reading.
Vector3 ScaleAfterRotation(const Matrix4x4& rotationAndScale, const Quaternion& rotation) {
    // For a matrix R * S this leaves inverse(R) * R * S = S, so the diagonal is the scale. Signs
    // survive, so a mirrored axis of -2 reads as -2, which measuring column lengths would lose.
    Matrix4x4 residual = Matrix4x4::Rotate(Quaternion::Inverse(rotation)) * rotationAndScale;
    return {residual.At(0, 0), residual.At(1, 1), residual.At(2, 2)};
}

} // namespace

SceneObject* Transform::ParentObject() const {
    return GetSceneObject().Parent();
}

Transform* Transform::Parent() const {
    auto* parent = ParentObject();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    SceneObject* parentObject = parent ? &parent->GetSceneObject() : nullptr;
    // With an unchanged parent the world values stay as they are, so the recomputation below, with
    // its rounding, is skipped.
    if (!keepWorld || parent == Parent()) {
        GetSceneObject().SetParentObject(parentObject);
        return;
    }
    // World matrix, rotation and hint must be read before the move, because all three depend on
    // the current parent.
    const Matrix4x4 world = LocalToWorldMatrix();
    const Quaternion worldRotation = Rotation();
    const std::optional<Vector3> eulerHint = WorldEulerHintNow();

    GetSceneObject().SetParentObject(parentObject);

    // Rotation first, then the scale that rotation leaves unexplained, so a parent whose
    // non-uniform scale cannot be undone by a local scale loses as little as possible.
    const Quaternion localRotation =
        parent ? Quaternion::Inverse(parent->Rotation()) * worldRotation : worldRotation;
    // Solves parentWorld * local = world for the local matrix under the new parent.
    const Matrix4x4 local = parent ? parent->WorldToLocalMatrix() * world : world;
    ClearEulerHints();
    WriteLocalRotation(localRotation);
    SetLocalScale(ScaleAfterRotation(local, localRotation));
    SetLocalPosition(local.GetPosition());
    // The world rotation is unchanged, so angles set on it still describe it.
    if (eulerHint) {
        // A root's world angles are its local angles, so they go into the local hint. Under a
        // parent they hold only for that parent's present rotation, which is stored with them.
        if (parent) {
            worldEulerHint_ = WorldEulerHint{*eulerHint, parent->Rotation()};
        } else {
            localEulerHint_ = eulerHint;
        }
    }
}

std::size_t Transform::ChildCount() const {
    return GetSceneObject().ChildCount();
}

Transform& Transform::GetChild(std::size_t index) const {
    return GetSceneObject().Child(index).GetTransform();
}

std::size_t Transform::GetSiblingIndex() const {
    return GetSceneObject().SiblingIndex();
}

void Transform::SetSiblingIndex(std::size_t index) {
    GetSceneObject().SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    GetSceneObject().SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // The largest size_t value is beyond any real index and is clamped to the last one.
    GetSceneObject().SetSiblingIndex(static_cast<std::size_t>(-1));
}

void Transform::OnParentChanged() {
    // The parent's serial in the cache key already tells; this keeps the rule simple to check.
    MarkLocalChanged();
}

Vector3 Transform::LocalPosition() const {
    ResolveLocal();
    return localPosition_;
}

void Transform::SetLocalPosition(Vector3 position) {
    // Writing an equal value leaves the cache valid, so neither this object nor its descendants
    // rebuild on their next read.
    if (position == localPosition_) {
        return;
    }
    localPosition_ = position;
    MarkLocalChanged();
}

// Leaves the Euler hints untouched, so each caller has to clear or replace them; a hint left
// behind would report angles of an older rotation.
void Transform::WriteLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation_) {
        return;
    }
    localRotation_ = rotation;
    MarkLocalChanged();
}

void Transform::ClearEulerHints() {
    localEulerHint_.reset();
    worldEulerHint_.reset();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    ClearEulerHints();
    WriteLocalRotation(rotation);
}

Vector3 Transform::LocalEulerAngles() const {
    return localEulerHint_ ? WrapDegrees(*localEulerHint_) : localRotation_.EulerAngles();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    WriteLocalRotation(Quaternion::Euler(degrees));
    worldEulerHint_.reset();
    // Stored even when the quaternion did not change, since different angles can describe the same
    // rotation. The raw degrees are kept and wrapped on reading.
    localEulerHint_ = degrees;
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) {
        return;
    }
    localScale_ = scale;
    MarkLocalChanged();
}

// Recurses to the root before testing its own cache, so the parent's version is current when
// compared. If a parent moves from version 3 to 4, a child built from 3 rebuilds and bumps its own
// version, which its children then notice in turn. The serial is compared too, because two
// different parents can have the same version number.
void Transform::EnsureWorld() const {
    // Must come before the dirty test, because an override may change the local position and mark
    // the cache stale.
    ResolveLocal();
    const Transform* parent = Parent();
    std::uint64_t serial = 0;
    std::uint64_t version = 0;
    if (parent) {
        parent->EnsureWorld();
        serial = parent->Serial();
        version = parent->worldVersion_;
    }
    if (!worldDirty_ && serial == parentSerial_ && version == parentVersion_) {
        return;
    }
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent) {
        localToWorld_ = parent->localToWorld_ * local;
        worldRotation_ = parent->worldRotation_ * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
    // The inverse is only marked stale here; WorldToLocalMatrix computes it when someone asks for
    // it.
    inverseDirty_ = true;
    parentSerial_ = serial;
    parentVersion_ = version;
    ++worldVersion_;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    EnsureWorld();
    return localToWorld_;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
    EnsureWorld();
    if (inverseDirty_) {
        worldToLocal_ = localToWorld_.InverseAffine();
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::Rotation() const {
    EnsureWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    ClearEulerHints();
    // World rotation is parent * local, so the parent's inverse goes on the left to solve for
    // local.
    WriteLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

std::optional<Vector3> Transform::WorldEulerHintNow() const {
    const Transform* parent = Parent();
    if (!parent) {
        return localEulerHint_;
    }
    // The hint is compared with the parent's rotation now: once the parent turns, the child's
    // world rotation turns with it and the stored angles no longer apply. If the parent returns to
    // exactly that rotation, they count again.
    if (worldEulerHint_ && worldEulerHint_->parentRotation == parent->Rotation()) {
        return worldEulerHint_->degrees;
    }
    // Under an unrotated parent the world rotation is the local one, bit for bit.
    if (localEulerHint_ && parent->Rotation() == Quaternion::Identity()) {
        return localEulerHint_;
    }
    return std::nullopt;
}

Vector3 Transform::EulerAngles() const {
    const std::optional<Vector3> hint = WorldEulerHintNow();
    return hint ? WrapDegrees(*hint) : Rotation().EulerAngles();
}

void Transform::SetEulerAngles(Vector3 degrees) {
    const Transform* parent = Parent();
    if (!parent) {
        SetLocalEulerAngles(degrees);
        return;
    }
    // Read once, so the rotation used for the conversion is the very one stored in the hint.
    const Quaternion parentRotation = parent->Rotation();
    WriteLocalRotation(Quaternion::Inverse(parentRotation) * Quaternion::Euler(degrees));
    localEulerHint_.reset();
    worldEulerHint_ = WorldEulerHint{degrees, parentRotation};
}

Vector3 Transform::LossyScale() const {
    if (!Parent()) {
        return localScale_;
    }
    EnsureWorld();
    // The world matrix already contains the ancestors' scales: a child scaled (1, 3, 1) under an
    // unrotated parent scaled (2, 2, 2) reads (2, 6, 2).
    return ScaleAfterRotation(localToWorld_, worldRotation_);
}

void Transform::SetPositionAndRotation(Vector3 position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::Translate(Vector3 offset, Space space) {
    // TransformDirection applies rotation without scale, so an offset of length 1 moves the object
    // one world unit even if it is scaled by 3.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Translate(Vector3 offset, const Transform& relativeTo) {
    SetPosition(Position() + relativeTo.TransformDirection(offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's. Both setters also drop the Euler hints.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(angleDegrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right();
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up();
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

} // namespace engine

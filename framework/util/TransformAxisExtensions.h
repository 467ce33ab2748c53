#pragma once
// Per-axis work on a Transform: set, move, approach and clamp position, rotation and scale one axis
// at a time, face a point in the plane, resets, child lists and path names. Stateless; every
// operation takes the transform it works on. `rate` is clamped to 0..1 first. Positions and Euler
// angles are world values unless the name says Local; scales are always local.
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace KestrelFramework::Fw {

class TransformAxisExtensions {
public:
    // The separator GetPath puts between two names.
    static constexpr const char* kPathSeparator = "/";

    // Writes; the axes not given keep their current values.
    static void SetPosition(engine::Transform& t, float x, float y, float z);
    static void SetPosition(engine::Transform& t, float x, float y);
    static void SetPositionX(engine::Transform& t, float v);
    static void SetPositionY(engine::Transform& t, float v);
    static void SetPositionZ(engine::Transform& t, float v);
    static void SetLocalPosition(engine::Transform& t, float x, float y, float z);
    static void SetLocalPosition(engine::Transform& t, float x, float y);
    static void SetLocalPositionX(engine::Transform& t, float v);
    static void SetLocalPositionY(engine::Transform& t, float v);
    static void SetLocalPositionZ(engine::Transform& t, float v);

    // Along the transform's own axes, or along those of `relativeTo`.
    static void MoveBy(engine::Transform& t, float x, float y, float z);
    static void MoveByX(engine::Transform& t, float v);
    static void MoveByY(engine::Transform& t, float v);
    static void MoveByZ(engine::Transform& t, float v);
    static void MoveBy(engine::Transform& t, float x, float y, float z, const engine::Transform& relativeTo);
    static void MoveByX(engine::Transform& t, float v, const engine::Transform& relativeTo);
    static void MoveByY(engine::Transform& t, float v, const engine::Transform& relativeTo);
    static void MoveByZ(engine::Transform& t, float v, const engine::Transform& relativeTo);

    static void SetLocalScale(engine::Transform& t, float x, float y, float z);
    static void SetLocalScaleX(engine::Transform& t, float v);
    static void SetLocalScaleY(engine::Transform& t, float v);
    static void SetLocalScaleZ(engine::Transform& t, float v);
    static void AddLocalScale(engine::Transform& t, float x, float y, float z);
    static void AddLocalScaleX(engine::Transform& t, float v);
    static void AddLocalScaleY(engine::Transform& t, float v);
    static void AddLocalScaleZ(engine::Transform& t, float v);

    // A single-axis setter keeps the other two angles as they read now.
    static void SetEulerAngles(engine::Transform& t, float x, float y, float z);
    static void SetEulerAngleX(engine::Transform& t, float v);
    static void SetEulerAngleY(engine::Transform& t, float v);
    static void SetEulerAngleZ(engine::Transform& t, float v);
    static void AddEulerAngles(engine::Transform& t, float x, float y, float z);
    static void AddEulerAngleX(engine::Transform& t, float v);
    static void AddEulerAngleY(engine::Transform& t, float v);
    static void AddEulerAngleZ(engine::Transform& t, float v);
    static void SetLocalEulerAngles(engine::Transform& t, float x, float y, float z);
    static void SetLocalEulerAngleX(engine::Transform& t, float v);
    static void SetLocalEulerAngleY(engine::Transform& t, float v);
    static void SetLocalEulerAngleZ(engine::Transform& t, float v);
    static void AddLocalEulerAngles(engine::Transform& t, float x, float y, float z);
    static void AddLocalEulerAngleX(engine::Transform& t, float v);
    static void AddLocalEulerAngleY(engine::Transform& t, float v);
    static void AddLocalEulerAngleZ(engine::Transform& t, float v);

    // Linear approach: value = current + (goal - current) * rate. LerpTo approaches the target's
    // world position, world rotation and local scale, in that order. Rotations use the normalised
    // quaternion interpolation; the per-axis angle form goes the shorter way round. A Vector2 goal
    // leaves z as it is.
    static void LerpTo(engine::Transform& t, const engine::Transform& target, float rate);
    static void LerpPosition(engine::Transform& t, engine::Vector3 point, float rate);
    static void LerpPosition(engine::Transform& t, engine::Vector2 point, float rate);
    static void LerpRotation(engine::Transform& t, const engine::Quaternion& rotation, float rate);
    static void LerpRotation(engine::Transform& t, engine::Vector3 eulerAngles, float rate);
    static void LerpLocalScale(engine::Transform& t, engine::Vector3 scale, float rate);
    static void LerpPositionX(engine::Transform& t, float v, float rate);
    static void LerpPositionY(engine::Transform& t, float v, float rate);
    static void LerpPositionZ(engine::Transform& t, float v, float rate);
    static void LerpEulerAngleX(engine::Transform& t, float v, float rate);
    static void LerpEulerAngleY(engine::Transform& t, float v, float rate);
    static void LerpEulerAngleZ(engine::Transform& t, float v, float rate);
    static void LerpLocalScaleX(engine::Transform& t, float v, float rate);
    static void LerpLocalScaleY(engine::Transform& t, float v, float rate);
    static void LerpLocalScaleZ(engine::Transform& t, float v, float rate);

    // Smooth approach: with s = 3 rate^2 - 2 rate^3, value = goal * s + current * (1 - s). SmoothTo
    // approaches world position, world Euler angles and local scale. Angles are not wrapped.
    static void SmoothTo(engine::Transform& t, const engine::Transform& target, float rate);
    static void SmoothPosition(engine::Transform& t, engine::Vector3 point, float rate);
    static void SmoothPosition(engine::Transform& t, engine::Vector2 point, float rate);
    static void SmoothEulerAngles(engine::Transform& t, engine::Vector3 angles, float rate);
    static void SmoothLocalScale(engine::Transform& t, engine::Vector3 scale, float rate);
    static void SmoothLocalScale(engine::Transform& t, engine::Vector2 scale, float rate);
    static void SmoothPositionX(engine::Transform& t, float v, float rate);
    static void SmoothPositionY(engine::Transform& t, float v, float rate);
    static void SmoothPositionZ(engine::Transform& t, float v, float rate);
    static void SmoothEulerAngleX(engine::Transform& t, float v, float rate);
    static void SmoothEulerAngleY(engine::Transform& t, float v, float rate);
    static void SmoothEulerAngleZ(engine::Transform& t, float v, float rate);
    static void SmoothLocalScaleX(engine::Transform& t, float v, float rate);
    static void SmoothLocalScaleY(engine::Transform& t, float v, float rate);
    static void SmoothLocalScaleZ(engine::Transform& t, float v, float rate);

    // Per axis: below min becomes min, else above max becomes max. ClampTo takes the bounds from
    // two transforms' world position, world Euler angles and local scale.
    static void ClampTo(engine::Transform& t, const engine::Transform& min, const engine::Transform& max);
    static void ClampPosition(engine::Transform& t, engine::Vector3 min, engine::Vector3 max);
    static void ClampPosition(engine::Transform& t, engine::Vector2 min, engine::Vector2 max);
    static void ClampEulerAngles(engine::Transform& t, engine::Vector3 min, engine::Vector3 max);
    static void ClampLocalScale(engine::Transform& t, engine::Vector3 min, engine::Vector3 max);
    static void ClampPositionX(engine::Transform& t, float min, float max);
    static void ClampPositionY(engine::Transform& t, float min, float max);
    static void ClampPositionZ(engine::Transform& t, float min, float max);
    static void ClampEulerAngleX(engine::Transform& t, float min, float max);
    static void ClampEulerAngleY(engine::Transform& t, float min, float max);
    static void ClampEulerAngleZ(engine::Transform& t, float min, float max);
    static void ClampLocalScaleX(engine::Transform& t, float min, float max);
    static void ClampLocalScaleY(engine::Transform& t, float min, float max);
    static void ClampLocalScaleZ(engine::Transform& t, float min, float max);

    // World rotation = (atan2 of the offset to the target in x and y, in degrees) + offset about
    // `axis`; only x and y of both positions count.
    static void LookAt2D(engine::Transform& t, const engine::Transform& target,
                         engine::Vector3 axis = engine::Vector3::Forward(), float offset = 0.0f);
    static void LookAt2D(engine::Transform& t, engine::Vector2 target,
                         engine::Vector3 axis = engine::Vector3::Forward(), float offset = 0.0f);

    // Local position zero, rotation identity, scale one.
    static void ResetLocal(engine::Transform& t);
    // World position zero, world rotation identity, and the local scale divided by the world scale
    // so that the world scale becomes one. A zero (or vanishing) world-scale axis would write inf or
    // NaN: the scale is then left as it was, one error is logged, and the answer is false.
    static bool ResetWorld(engine::Transform& t);
    // Anchored position zero, anchors (0, 0) to (1, 1), size delta zero: the rectangle fills its parent.
    static void ResetRect(engine::RectTransform& t);

    // The direct children in child order; the pointers are kept within the current frame.
    static std::vector<engine::Transform*> GetChildren(const engine::Transform& t);
    // Destroys every direct child's object, in child order. Deferred: the children are counted
    // until the end of the frame.
    static void ClearChildren(engine::Transform& t);
    // The names from the root down to this one, joined by kPathSeparator.
    static std::string GetPath(const engine::Transform& t);
};

} // namespace KestrelFramework::Fw

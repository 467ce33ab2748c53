/*
 * Each operation here follows one pattern: read a whole vector or rotation from the transform,
 * compute new components with the small helpers in the unnamed namespace, and write the whole
 * value back. The single-axis forms differ from the full ones only in which components they
 * replace. Lerp and Smooth operations clamp the rate before blending, while the Clamp operations
 * go through the write-if-changed helpers. No state is kept between calls, so an approach over
 * several frames comes from calling again, each call starting from the transform's current value.
 */
#include "framework/util/TransformAxisExtensions.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KestrelFramework::Fw {

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The rate is expected in 0..1 already, and callers apply Clamp01 first. Rate 0 returns current.
// At rate 1 the result is current + (goal - current), which can miss the goal by float rounding
// when the two differ greatly in size.
float LerpValue(float current, float goal, float rate) {
    return current + (goal - current) * rate;
}

// The per-axis angle approach goes the shorter way: the difference is wrapped first.
float LerpAngleValue(float current, float goal, float rate) {
    // From 350 to 10 the wrapped difference is 20, so rate 0.5 gives 350 + 10 = 360 rather than
    // 180. The sum is not wrapped again, so the result can lie outside 0..360.
    return current + Mathf::DeltaAngle(current, goal) * rate;
}

// Eases in and out: 0, 0.5 and 1 map to themselves, while 0.25 gives 0.1875 - 0.03125 = 0.15625.
// The curve stays within 0..1 only for a rate in that range; a rate of 2 would give 12 - 16 = -4,
// so callers clamp before calling this.
float SmoothFactor(float rate) {
    return 3.0f * (rate * rate) - 2.0f * (rate * rate * rate);
}

float SmoothValue(float current, float goal, float s) {
    return goal * s + current * (1.0f - s);
}

// Not Mathf::Clamp: min is tested first, so a reversed range answers min.
float ClampValue(float value, float min, float max) {
    // A NaN value fails both comparisons and is returned as it came.
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

// The axes are blended independently with one shared rate, so the point moves along the straight
// line to the goal.
Vector3 LerpVector(Vector3 current, Vector3 goal, float rate) {
    return {LerpValue(current.x, goal.x, rate), LerpValue(current.y, goal.y, rate),
            LerpValue(current.z, goal.z, rate)};
}

// Takes the finished factor s, not the rate. Callers run Clamp01 and then SmoothFactor once and
// share the result among the three axes.
Vector3 SmoothVector(Vector3 current, Vector3 goal, float s) {
    return {SmoothValue(current.x, goal.x, s), SmoothValue(current.y, goal.y, s),
            SmoothValue(current.z, goal.z, s)};
}

Vector3 ClampVector(Vector3 value, Vector3 min, Vector3 max) {
    return {ClampValue(value.x, min.x, max.x), ClampValue(value.y, min.y, max.y),
            ClampValue(value.z, min.z, max.z)};
}

// Clamps write only when something moved: rewriting Euler angles would rebuild the rotation.
void WritePositionIfChanged(Transform& t, Vector3 before, Vector3 after) {
    // `before` must be the value just read from t, since the transform is not read again here.
    if (after != before) {
        t.SetPosition(after);
    }
}
void WriteEulerIfChanged(Transform& t, Vector3 before, Vector3 after) {
    // Compares and writes world angles, so `before` has to come from EulerAngles, not
    // LocalEulerAngles.
    if (after != before) {
        t.SetEulerAngles(after);
    }
}
void WriteScaleIfChanged(Transform& t, Vector3 before, Vector3 after) {
    if (after != before) {
        t.SetLocalScale(after);
    }
}

// One infinite or NaN component is enough to answer false. ResetWorld uses this to check its three
// quotients together.
bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void TransformAxisExtensions::SetPosition(Transform& t, float x, float y, float z) {
    t.SetPosition({x, y, z});
}
void TransformAxisExtensions::SetPosition(Transform& t, float x, float y) {
    // The current world z is read back and written again, because the transform takes its position
    // as one vector.
    t.SetPosition({x, y, t.Position().z});
}
// Reads the whole position first so that y and z go back unchanged. The other single-axis setters
// in this class work the same way, each with its own getter and setter pair.
void TransformAxisExtensions::SetPositionX(Transform& t, float v) {
    Vector3 p = t.Position();
    t.SetPosition({v, p.y, p.z});
}
void TransformAxisExtensions::SetPositionY(Transform& t, float v) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, v, p.z});
}
void TransformAxisExtensions::SetPositionZ(Transform& t, float v) {
    Vector3 p = t.Position();
    t.SetPosition({p.x, p.y, v});
}

void TransformAxisExtensions::SetLocalPosition(Transform& t, float x, float y, float z) {
    t.SetLocalPosition({x, y, z});
}
void TransformAxisExtensions::SetLocalPosition(Transform& t, float x, float y) {
    // z is read from the local position, to match the space being written; a world z here would
    // shift the object under a moved parent.
    t.SetLocalPosition({x, y, t.LocalPosition().z});
}
void TransformAxisExtensions::SetLocalPositionX(Transform& t, float v) {
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({v, p.y, p.z});
}
void TransformAxisExtensions::SetLocalPositionY(Transform& t, float v) {
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, v, p.z});
}
void TransformAxisExtensions::SetLocalPositionZ(Transform& t, float v) {
    Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, p.y, v});
}

// The three single-axis forms below pass zeros for the other axes and end up here, so the choice
// of the transform's own space is made in this one place.
void TransformAxisExtensions::MoveBy(Transform& t, float x, float y, float z) {
    t.Translate({x, y, z}, engine::Space::Self);
}
void TransformAxisExtensions::MoveByX(Transform& t, float v) {
    MoveBy(t, v, 0.0f, 0.0f);
}
void TransformAxisExtensions::MoveByY(Transform& t, float v) {
    MoveBy(t, 0.0f, v, 0.0f);
}
void TransformAxisExtensions::MoveByZ(Transform& t, float v) {
    MoveBy(t, 0.0f, 0.0f, v);
}
// The overloads with relativeTo collect here in the same way; the reference transform is only read
// for its axes and is const.
void TransformAxisExtensions::MoveBy(Transform& t, float x, float y, float z, const Transform& relativeTo) {
    t.Translate({x, y, z}, relativeTo);
}
void TransformAxisExtensions::MoveByX(Transform& t, float v, const Transform& relativeTo) {
    MoveBy(t, v, 0.0f, 0.0f, relativeTo);
}
void TransformAxisExtensions::MoveByY(Transform& t, float v, const Transform& relativeTo) {
    MoveBy(t, 0.0f, v, 0.0f, relativeTo);
}
void TransformAxisExtensions::MoveByZ(Transform& t, float v, const Transform& relativeTo) {
    MoveBy(t, 0.0f, 0.0f, v, relativeTo);
}

void TransformAxisExtensions::SetLocalScale(Transform& t, float x, float y, float z) {
    t.SetLocalScale({x, y, z});
}
void TransformAxisExtensions::SetLocalScaleX(Transform& t, float v) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({v, s.y, s.z});
}
void TransformAxisExtensions::SetLocalScaleY(Transform& t, float v) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x, v, s.z});
}
void TransformAxisExtensions::SetLocalScaleZ(Transform& t, float v) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x, s.y, v});
}
// The amounts are added, not multiplied: a scale of 2 with 0.5 added becomes 2.5. The sum is not
// limited, so a large enough negative amount takes an axis through zero to a negative scale.
void TransformAxisExtensions::AddLocalScale(Transform& t, float x, float y, float z) {
    Vector3 s = t.LocalScale();
    t.SetLocalScale({s.x + x, s.y + y, s.z + z});
}
void TransformAxisExtensions::AddLocalScaleX(Transform& t, float v) {
    AddLocalScale(t, v, 0.0f, 0.0f);
}
void TransformAxisExtensions::AddLocalScaleY(Transform& t, float v) {
    AddLocalScale(t, 0.0f, v, 0.0f);
}
void TransformAxisExtensions::AddLocalScaleZ(Transform& t, float v) {
    AddLocalScale(t, 0.0f, 0.0f, v);
}

void TransformAxisExtensions::SetEulerAngles(Transform& t, float x, float y, float z) {
    t.SetEulerAngles({x, y, z});
}
// The angles are read as a set of three and the rotation is rebuilt from the set. Setting one
// angle therefore depends on how EulerAngles expresses the current rotation at that moment.
void TransformAxisExtensions::SetEulerAngleX(Transform& t, float v) {
    Vector3 e = t.EulerAngles();
    t.SetEulerAngles({v, e.y, e.z});
}
void TransformAxisExtensions::SetEulerAngleY(Transform& t, float v) {
    Vector3 e = t.EulerAngles();
    t.SetEulerAngles({e.x, v, e.z});
}
void TransformAxisExtensions::SetEulerAngleZ(Transform& t, float v) {
    Vector3 e = t.EulerAngles();
    t.SetEulerAngles({e.x, e.y, v});
}
// Adds to each angle separately, which is not the same as composing two rotations when more than
// one axis is involved. Sums are passed on without wrapping: 350 plus 20 is written as 370.
void TransformAxisExtensions::AddEulerAngles(Transform& t, float x, float y, float z) {
    Vector3 e = t.EulerAngles();
    t.SetEulerAngles({e.x + x, e.y + y, e.z + z});
}
void TransformAxisExtensions::AddEulerAngleX(Transform& t, float v) {
    AddEulerAngles(t, v, 0.0f, 0.0f);
}
void TransformAxisExtensions::AddEulerAngleY(Transform& t, float v) {
    AddEulerAngles(t, 0.0f, v, 0.0f);
}
void TransformAxisExtensions::AddEulerAngleZ(Transform& t, float v) {
    AddEulerAngles(t, 0.0f, 0.0f, v);
}

void TransformAxisExtensions::SetLocalEulerAngles(Transform& t, float x, float y, float z) {
    t.SetLocalEulerAngles({x, y, z});
}
void TransformAxisExtensions::SetLocalEulerAngleX(Transform& t, float v) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({v, e.y, e.z});
}
void TransformAxisExtensions::SetLocalEulerAngleY(Transform& t, float v) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, v, e.z});
}
void TransformAxisExtensions::SetLocalEulerAngleZ(Transform& t, float v) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, v});
}
// The local counterpart of AddEulerAngles: it has to read and write local angles throughout, or
// the parent's rotation would be mixed into the result.
void TransformAxisExtensions::AddLocalEulerAngles(Transform& t, float x, float y, float z) {
    Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x + x, e.y + y, e.z + z});
}
void TransformAxisExtensions::AddLocalEulerAngleX(Transform& t, float v) {
    AddLocalEulerAngles(t, v, 0.0f, 0.0f);
}
void TransformAxisExtensions::AddLocalEulerAngleY(Transform& t, float v) {
    AddLocalEulerAngles(t, 0.0f, v, 0.0f);
}
void TransformAxisExtensions::AddLocalEulerAngleZ(Transform& t, float v) {
    AddLocalEulerAngles(t, 0.0f, 0.0f, v);
}

// The raw rate is handed on, as each of the three steps clamps it for itself. Scale is copied from
// local to local, so under parents of different scale the two objects can still differ in world
// size at rate 1.
void TransformAxisExtensions::LerpTo(Transform& t, const Transform& target, float rate) {
    LerpPosition(t, target.Position(), rate);
    LerpRotation(t, target.Rotation(), rate);
    LerpLocalScale(t, target.LocalScale(), rate);
}
// Repeated calls with a constant rate cover a fraction of what is left: from 0 towards 10 at rate
// 0.5, x goes to 5, then 7.5, then 8.75. The speed therefore depends on how often this is called.
void TransformAxisExtensions::LerpPosition(Transform& t, Vector3 point, float rate) {
    t.SetPosition(LerpVector(t.Position(), point, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpPosition(Transform& t, Vector2 point, float rate) {
    Vector3 p = t.Position();
    // The goal's z is the transform's own z, so the difference on that axis is zero and z stays
    // put.
    LerpPosition(t, Vector3(point.x, point.y, p.z), rate);
}
void TransformAxisExtensions::LerpRotation(Transform& t, const Quaternion& rotation, float rate) {
    t.SetRotation(Quaternion::Lerp(t.Rotation(), rotation, Mathf::Clamp01(rate)));
}
// The angles become a quaternion before blending, so whole turns in the goal are lost: 370 degrees
// about an axis is the same orientation as 10.
void TransformAxisExtensions::LerpRotation(Transform& t, Vector3 eulerAngles, float rate) {
    LerpRotation(t, Quaternion::Euler(eulerAngles), rate);
}
void TransformAxisExtensions::LerpLocalScale(Transform& t, Vector3 scale, float rate) {
    t.SetLocalScale(LerpVector(t.LocalScale(), scale, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpPositionX(Transform& t, float v, float rate) {
    SetPositionX(t, LerpValue(t.Position().x, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpPositionY(Transform& t, float v, float rate) {
    SetPositionY(t, LerpValue(t.Position().y, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpPositionZ(Transform& t, float v, float rate) {
    SetPositionZ(t, LerpValue(t.Position().z, v, Mathf::Clamp01(rate)));
}
// Reads the angles here for the blend, and SetEulerAngleX reads them again for the other two axes.
// Nothing is written between the two reads, so both see the same rotation.
void TransformAxisExtensions::LerpEulerAngleX(Transform& t, float v, float rate) {
    SetEulerAngleX(t, LerpAngleValue(t.EulerAngles().x, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpEulerAngleY(Transform& t, float v, float rate) {
    SetEulerAngleY(t, LerpAngleValue(t.EulerAngles().y, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpEulerAngleZ(Transform& t, float v, float rate) {
    SetEulerAngleZ(t, LerpAngleValue(t.EulerAngles().z, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpLocalScaleX(Transform& t, float v, float rate) {
    SetLocalScaleX(t, LerpValue(t.LocalScale().x, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpLocalScaleY(Transform& t, float v, float rate) {
    SetLocalScaleY(t, LerpValue(t.LocalScale().y, v, Mathf::Clamp01(rate)));
}
void TransformAxisExtensions::LerpLocalScaleZ(Transform& t, float v, float rate) {
    SetLocalScaleZ(t, LerpValue(t.LocalScale().z, v, Mathf::Clamp01(rate)));
}

// Unlike LerpTo, this blends the rotation as three Euler angles and not as a quaternion, so the
// two can pass through different orientations on the way to the same target.
void TransformAxisExtensions::SmoothTo(Transform& t, const Transform& target, float rate) {
    SmoothPosition(t, target.Position(), rate);
    SmoothEulerAngles(t, target.EulerAngles(), rate);
    SmoothLocalScale(t, target.LocalScale(), rate);
}
void TransformAxisExtensions::SmoothPosition(Transform& t, Vector3 point, float rate) {
    // The order of the nested calls matters: clamp, then ease, then blend. A rate of 1.5 becomes 1
    // and lands on the point, and a negative rate becomes 0.
    t.SetPosition(SmoothVector(t.Position(), point, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothPosition(Transform& t, Vector2 point, float rate) {
    Vector3 p = t.Position();
    // Blending z with itself gives z back, up to float rounding.
    SmoothPosition(t, Vector3(point.x, point.y, p.z), rate);
}
void TransformAxisExtensions::SmoothEulerAngles(Transform& t, Vector3 angles, float rate) {
    // The plain numbers are blended: from 350 to 10 at rate 0.5 the angle becomes 5 + 175 = 180,
    // the long way round. LerpEulerAngleX and its siblings take the short way.
    t.SetEulerAngles(SmoothVector(t.EulerAngles(), angles, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothLocalScale(Transform& t, Vector3 scale, float rate) {
    t.SetLocalScale(SmoothVector(t.LocalScale(), scale, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothLocalScale(Transform& t, Vector2 scale, float rate) {
    Vector3 s = t.LocalScale();
    SmoothLocalScale(t, Vector3(scale.x, scale.y, s.z), rate);
}
void TransformAxisExtensions::SmoothPositionX(Transform& t, float v, float rate) {
    SetPositionX(t, SmoothValue(t.Position().x, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothPositionY(Transform& t, float v, float rate) {
    SetPositionY(t, SmoothValue(t.Position().y, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothPositionZ(Transform& t, float v, float rate) {
    SetPositionZ(t, SmoothValue(t.Position().z, v, SmoothFactor(Mathf::Clamp01(rate))));
}
// The per-axis Smooth angle forms use SmoothValue directly, without DeltaAngle, so they agree with
// SmoothEulerAngles and not with the Lerp angle forms.
void TransformAxisExtensions::SmoothEulerAngleX(Transform& t, float v, float rate) {
    SetEulerAngleX(t, SmoothValue(t.EulerAngles().x, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothEulerAngleY(Transform& t, float v, float rate) {
    SetEulerAngleY(t, SmoothValue(t.EulerAngles().y, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothEulerAngleZ(Transform& t, float v, float rate) {
    SetEulerAngleZ(t, SmoothValue(t.EulerAngles().z, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothLocalScaleX(Transform& t, float v, float rate) {
    SetLocalScaleX(t, SmoothValue(t.LocalScale().x, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothLocalScaleY(Transform& t, float v, float rate) {
    SetLocalScaleY(t, SmoothValue(t.LocalScale().y, v, SmoothFactor(Mathf::Clamp01(rate))));
}
void TransformAxisExtensions::SmoothLocalScaleZ(Transform& t, float v, float rate) {
    SetLocalScaleZ(t, SmoothValue(t.LocalScale().z, v, SmoothFactor(Mathf::Clamp01(rate))));
}

// The bounds are taken per component from the two transforms, so each component of `min` should be
// no greater than the same component of `max`. The three parts are clamped and written
// independently; one may be written while the others are left alone.
void TransformAxisExtensions::ClampTo(Transform& t, const Transform& min, const Transform& max) {
    ClampPosition(t, min.Position(), max.Position());
    ClampEulerAngles(t, min.EulerAngles(), max.EulerAngles());
    ClampLocalScale(t, min.LocalScale(), max.LocalScale());
}
void TransformAxisExtensions::ClampPosition(Transform& t, Vector3 min, Vector3 max) {
    Vector3 p = t.Position();
    WritePositionIfChanged(t, p, ClampVector(p, min, max));
}
void TransformAxisExtensions::ClampPosition(Transform& t, Vector2 min, Vector2 max) {
    Vector3 p = t.Position();
    // z goes into the new value unchanged, so only a change in x or y can cause a write.
    WritePositionIfChanged(t, p, {ClampValue(p.x, min.x, max.x), ClampValue(p.y, min.y, max.y), p.z});
}
void TransformAxisExtensions::ClampEulerAngles(Transform& t, Vector3 min, Vector3 max) {
    Vector3 e = t.EulerAngles();
    // The angles are compared as EulerAngles reports them, with no wrapping, so the bounds must
    // use the same range. A reading of 350 against -30 to 30 becomes 30, although 350 is the same
    // direction as -10.
    WriteEulerIfChanged(t, e, ClampVector(e, min, max));
}
void TransformAxisExtensions::ClampLocalScale(Transform& t, Vector3 min, Vector3 max) {
    Vector3 s = t.LocalScale();
    WriteScaleIfChanged(t, s, ClampVector(s, min, max));
}
// The per-axis clamps build the full vector with one component limited, which lets them share the
// write-if-changed helpers with the vector forms.
void TransformAxisExtensions::ClampPositionX(Transform& t, float min, float max) {
    Vector3 p = t.Position();
    WritePositionIfChanged(t, p, {ClampValue(p.x, min, max), p.y, p.z});
}
void TransformAxisExtensions::ClampPositionY(Transform& t, float min, float max) {
    Vector3 p = t.Position();
    WritePositionIfChanged(t, p, {p.x, ClampValue(p.y, min, max), p.z});
}
void TransformAxisExtensions::ClampPositionZ(Transform& t, float min, float max) {
    Vector3 p = t.Position();
    WritePositionIfChanged(t, p, {p.x, p.y, ClampValue(p.z, min, max)});
}
void TransformAxisExtensions::ClampEulerAngleX(Transform& t, float min, float max) {
    Vector3 e = t.EulerAngles();
    WriteEulerIfChanged(t, e, {ClampValue(e.x, min, max), e.y, e.z});
}
void TransformAxisExtensions::ClampEulerAngleY(Transform& t, float min, float max) {
    Vector3 e = t.EulerAngles();
    WriteEulerIfChanged(t, e, {e.x, ClampValue(e.y, min, max), e.z});
}
void TransformAxisExtensions::ClampEulerAngleZ(Transform& t, float min, float max) {
    Vector3 e = t.EulerAngles();
    WriteEulerIfChanged(t, e, {e.x, e.y, ClampValue(e.z, min, max)});
}
void TransformAxisExtensions::ClampLocalScaleX(Transform& t, float min, float max) {
    Vector3 s = t.LocalScale();
    WriteScaleIfChanged(t, s, {ClampValue(s.x, min, max), s.y, s.z});
}
void TransformAxisExtensions::ClampLocalScaleY(Transform& t, float min, float max) {
    Vector3 s = t.LocalScale();
    WriteScaleIfChanged(t, s, {s.x, ClampValue(s.y, min, max), s.z});
}
void TransformAxisExtensions::ClampLocalScaleZ(Transform& t, float min, float max) {
    Vector3 s = t.LocalScale();
    WriteScaleIfChanged(t, s, {s.x, s.y, ClampValue(s.z, min, max)});
}

void TransformAxisExtensions::LookAt2D(Transform& t, const Transform& target, Vector3 axis, float offset) {
    // The target's z is dropped here, and the work is done by the Vector2 overload.
    Vector3 point = target.Position();
    LookAt2D(t, Vector2(point.x, point.y), axis, offset);
}
void TransformAxisExtensions::LookAt2D(Transform& t, Vector2 target, Vector3 axis, float offset) {
    Vector3 position = t.Position();
    // The factor turns radians into degrees, the unit of `offset`. With the transform at (0, 0)
    // and the target at (0, 5) the angle is 90; an offset of -90 makes it 0, which suits artwork
    // that points up when unrotated.
    float angle = Mathf::Atan2(target.y - position.y, target.x - position.x) * 57.29578f + offset;
    // Replaces the whole world rotation, so an earlier tilt about another axis is lost.
    t.SetRotation(Quaternion::AngleAxis(angle, axis));
}

// Each write is local, so afterwards the object coincides with its parent in position, rotation
// and scale.
void TransformAxisExtensions::ResetLocal(Transform& t) {
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
}

bool TransformAxisExtensions::ResetWorld(Transform& t) {
    t.SetPosition(Vector3::Zero());
    t.SetRotation(Quaternion::Identity());
    // Read after the rotation is reset: under a non-uniform parent the world scale depends on it.
    Vector3 world = t.LossyScale();
    Vector3 local = t.LocalScale();
    // Dividing removes what the parents contribute: with local 2 under a parent scale of 3 the
    // world scale is 6, and 2 / 6 = 1/3 gives 3 * 1/3 = 1.
    Vector3 scale(local.x / world.x, local.y / world.y, local.z / world.z);
    // A zero world axis gives NaN when the local axis is zero too, and infinity otherwise. One
    // such axis rejects the whole scale, so the other two are not corrected either.
    if (!IsFinite(scale)) {
        engine::Log::Error(fmt::format("ResetWorld: '{}' has world scale ({}, {}, {}); a zero axis cannot be "
                                       "undone, so the local scale stays ({}, {}, {})",
                                       GetPath(t), world.x, world.y, world.z, local.x, local.y, local.z),
                           &t);
        // Position and rotation have already been reset at this point; false means only that the
        // scale was not.
        return false;
    }
    t.SetLocalScale(scale);
    return true;
}

void TransformAxisExtensions::ResetRect(engine::RectTransform& t) {
    // z first: writing the local position moves the anchored position, which is zeroed after it.
    Vector3 local = t.LocalPosition();
    // The write is skipped when z is already zero. x and y are passed through as they are, since
    // the anchored position set below decides them.
    if (local.z != 0.0f) {
        t.SetLocalPosition({local.x, local.y, 0.0f});
    }
    t.SetAnchoredPosition(Vector2(0.0f, 0.0f));
    t.SetAnchorMin(Vector2(0.0f, 0.0f));
    t.SetAnchorMax(Vector2(1.0f, 1.0f));
    t.SetSizeDelta(Vector2(0.0f, 0.0f));
}

// Returns a snapshot of non-owning pointers, empty when there are no children. Later changes to
// the hierarchy do not show in it.
std::vector<Transform*> TransformAxisExtensions::GetChildren(const Transform& t) {
    std::vector<Transform*> children;
    children.reserve(t.ChildCount());
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        children.push_back(&t.GetChild(i));
    }
    return children;
}

void TransformAxisExtensions::ClearChildren(Transform& t) {
    // Walks the snapshot and not the live child list, so the loop does not depend on when
    // destruction changes that list.
    for (Transform* child : GetChildren(t)) {
        engine::SceneObject::Destroy(child->GetSceneObject());
    }
}

// Starts with the object's own name and puts each ancestor in front: "Button", then
// "Panel/Button", then "Canvas/Panel/Button". A root object yields just its name, with no leading
// separator. Separators inside a name are not escaped, so such a path cannot be split back
// reliably.
std::string TransformAxisExtensions::GetPath(const Transform& t) {
    std::string path = t.GetSceneObject().Name();
    for (const Transform* parent = t.Parent(); parent; parent = parent->Parent()) {
        path = parent->GetSceneObject().Name() + kPathSeparator + path;
    }
    return path;
}

} // namespace KestrelFramework::Fw

#pragma once
// A rotation as a unit quaternion (x, y, z, w). Default-constructed it is the identity.
// Angles are in degrees; a positive angle about an axis turns counter-clockwise when the axis
// points at the viewer, so a positive z angle turns counter-clockwise on the y-up screen.
// Euler angles apply Z first, then X, then Y: Euler(v) == AngleAxis(y) * AngleAxis(x) * AngleAxis(z).
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation of angleDegrees about axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
    // Euler angles (Z, then X, then Y) that rebuild this rotation, each in [0, 360). At x = 90 or
    // 270 (gimbal lock) only y - z or y + z is defined; z reads back 0 and y carries the rest.
    Vector3 EulerAngles() const;

    static float Dot(const Quaternion& a, const Quaternion& b);
    // Angle in degrees between two rotations, in [0, 180]; 0 for q and -q.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Inverse(const Quaternion& q);
    // Unit length; the identity when q is too short to normalise.
    static Quaternion Normalize(const Quaternion& q);
    Quaternion Normalized() const { return Normalize(*this); }

    // Slerp follows the great arc, Lerp interpolates the components and normalises (cheaper, not
    // constant speed). Both take the shorter way round and clamp t to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

    // a * b rotates by b first, then by a.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, Vector3 v);
    // Exact component comparison: q and -q are the same rotation but compare unequal; use Angle.
    friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) = default;
};

} // namespace engine

#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

Quaternion Blend(const Quaternion& a, float wa, const Quaternion& b, float wb) {
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float WrapDegrees(double degrees) {
    float value = static_cast<float>(degrees);
    if (value < 0.0f) {
        value += 360.0f;
    }
    // A tiny negative angle rounds up to 360 after the addition; -0 becomes +0.
    if (value >= 360.0f) {
        value -= 360.0f;
    }
    return value + 0.0f;
}

} // namespace

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    float hx = degrees.x * Mathf::Deg2Rad * 0.5f;
    float hy = degrees.y * Mathf::Deg2Rad * 0.5f;
    float hz = degrees.z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(Mathf::Sin(hx), 0.0f, 0.0f, Mathf::Cos(hx));
    Quaternion qy(0.0f, Mathf::Sin(hy), 0.0f, Mathf::Cos(hy));
    Quaternion qz(0.0f, 0.0f, Mathf::Sin(hz), Mathf::Cos(hz));
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Read in double from the rotation matrix R = Ry * Rx * Rz, whose row 1 is
    // (cos x sin z, cos x cos z, -sin x): near x = +-90 float would lose the gimbal test and the
    // atan2 arguments. x comes from atan2 rather than asin, which is ill-conditioned near 1.
    double qx = x;
    double qy = y;
    double qz = z;
    double qw = w;
    double norm = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (norm == 0.0) {
        return Vector3::Zero();
    }
    qx /= norm;
    qy /= norm;
    qz /= norm;
    qw /= norm;
    double sinX = -2.0 * (qy * qz - qw * qx);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double cosX = std::sqrt(m10 * m10 + m11 * m11);
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    double ex = std::atan2(sinX, cosX) * toDegrees;
    double ey;
    double ez = 0.0;
    // Below this, cos(x) is rounding noise of a float quaternion: treat x as exactly +-90.
    if (cosX < 0.000001) {
        // Row 0 holds cos and sin of (y - z) at x = 90, and of (y + z) with the sin negated at
        // x = -90. All of it goes into y.
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        double m01 = 2.0 * (qx * qy - qw * qz);
        ex = sinX > 0.0 ? 90.0 : -90.0;
        ey = sinX > 0.0 ? std::atan2(m01, m00) * toDegrees : std::atan2(-m01, m00) * toDegrees;
    } else {
        double m02 = 2.0 * (qx * qz + qw * qy);
        double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        ey = std::atan2(m02, m22) * toDegrees;
        ez = std::atan2(m10, m11) * toDegrees;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    // Within this of 1 the acos is noise from rounding, not a rotation.
    if (dot > 1.0f - 0.000001f) {
        return 0.0f;
    }
    return Mathf::Acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) {
        return Identity();
    }
    return {-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float norm = Mathf::Sqrt(Dot(q, q));
    if (norm < 0.00001f) {
        return Identity();
    }
    return {q.x / norm, q.y / norm, q.z / norm, q.w / norm};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosTheta = Dot(a, b);
    Quaternion end = b;
    if (cosTheta < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Nearly parallel: sin(theta) is too small to divide by, and the arc is straight anyway.
    if (cosTheta > 0.9995f) {
        return Normalize(Blend(a, 1.0f - t, end, t));
    }
    float theta = Mathf::Acos(cosTheta);
    float sinTheta = Mathf::Sin(theta);
    float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    float wb = Mathf::Sin(t * theta) / sinTheta;
    return Normalize(Blend(a, wa, end, wb));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    float s = Mathf::Clamp01(t);
    float wb = Dot(a, b) < 0.0f ? -s : s;
    return Normalize(Blend(a, 1.0f - s, b, wb));
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, Vector3 v) {
    // v' = v + w * t + u x t with u = (x, y, z) and t = 2 (u x v): q v q* without building q*.
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

} // namespace engine

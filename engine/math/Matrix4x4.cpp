/*
 * Builds, inverts and multiplies the engine's 4x4 matrices. Elements are addressed through At(row,
 * column), so the formulas here can be written in row and column terms whatever the storage order.
 * The builders either start from the default identity and overwrite a few elements, or pass
 * complete rows to FromRows. Inverse takes its 2x2 minors and its determinant from the same
 * helpers as Determinant, while InverseAffine works from the upper 3x3 part alone. Nothing is
 * cached: each result is computed from the current elements.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

// Default construction gives the identity, so the fill is what clears the diagonal. Both inverses
// return this matrix when their determinant is zero, which lets a caller detect the failure.
Matrix4x4 Matrix4x4::Zero() {
    Matrix4x4 result;
    result.m.fill(0.0f);
    return result;
}

// SetRow overwrites all sixteen elements, so nothing of the default identity survives. The
// projections and Rotate use this to keep their literals in paper order.
Matrix4x4 Matrix4x4::FromRows(Vector4 row0, Vector4 row1, Vector4 row2, Vector4 row3) {
    Matrix4x4 result;
    result.SetRow(0, row0);
    result.SetRow(1, row1);
    result.SetRow(2, row2);
    result.SetRow(3, row3);
    return result;
}

// Indices must be 0..3. At computes column * 4 + row without a range check, so row 4 of column 0
// would address element (0, 1).
Vector4 Matrix4x4::GetColumn(int column) const {
    return {At(0, column), At(1, column), At(2, column), At(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
    return {At(row, 0), At(row, 1), At(row, 2), At(row, 3)};
}

void Matrix4x4::SetColumn(int column, Vector4 value) {
    At(0, column) = value.x;
    At(1, column) = value.y;
    At(2, column) = value.z;
    At(3, column) = value.w;
}

void Matrix4x4::SetRow(int row, Vector4 value) {
    At(row, 0) = value.x;
    At(row, 1) = value.y;
    At(row, 2) = value.z;
    At(row, 3) = value.w;
}

// The offset sits in column 3, which is multiplied by w: points (w = 1) move and directions (w =
// 0) do not.
Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 result;
    result.At(0, 3) = offset.x;
    result.At(1, 3) = offset.y;
    result.At(2, 3) = offset.z;
    return result;
}

// Expects a unit quaternion, since nothing is normalised here and another length gives a matrix
// that is not a pure rotation. For 90 degrees about y, y and w are both about 0.7071, so yy and wy
// are 0.5; row 0 becomes (0, 0, 1) and row 2 (-1, 0, 0), turning +z into +x.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    float xx = q.x * q.x;
    float yy = q.y * q.y;
    float zz = q.z * q.z;
    float xy = q.x * q.y;
    float xz = q.x * q.z;
    float yz = q.y * q.z;
    float wx = q.w * q.x;
    float wy = q.w * q.y;
    float wz = q.w * q.z;
    return FromRows({1.0f - 2.0f * (yy + zz), 2.0f * (xy - wz), 2.0f * (xz + wy), 0.0f},
                    {2.0f * (xy + wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz - wx), 0.0f},
                    {2.0f * (xz - wy), 2.0f * (yz + wx), 1.0f - 2.0f * (xx + yy), 0.0f},
                    {0.0f, 0.0f, 0.0f, 1.0f});
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result;
    result.At(0, 0) = scale.x;
    result.At(1, 1) = scale.y;
    result.At(2, 2) = scale.z;
    return result;
}

// With position (5, 0, 0), 90 degrees about y and scale 2, the point (0, 0, 1) is scaled to (0, 0,
// 2), turned to (2, 0, 0) and moved to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    // Scaling the rotation's columns equals R * S without a full matrix product.
    Matrix4x4 result = Rotate(rotation);
    // Column 0 is where the x axis lands, so scale.x belongs to the whole column. Scaling rows
    // instead would apply the scale after the rotation.
    result.SetColumn(0, result.GetColumn(0) * scale.x);
    result.SetColumn(1, result.GetColumn(1) * scale.y);
    result.SetColumn(2, result.GetColumn(2) * scale.z);
    result.SetColumn(3, {position, 1.0f});
    return result;
}

// Each pair of bounds must differ, because their difference is a divisor. With near 1 and far 11
// the z row is -0.2 * z - 1.2, which gives -1 at z = -1 and 1 at z = -11.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromRows({2.0f / (right - left), 0.0f, 0.0f, -(right + left) / (right - left)},
                    {0.0f, 2.0f / (top - bottom), 0.0f, -(top + bottom) / (top - bottom)},
                    {0.0f, 0.0f, -2.0f / (far - near), -(far + near) / (far - near)},
                    {0.0f, 0.0f, 0.0f, 1.0f});
}

// The last row copies -z into w, so the later divide shrinks distant points. With near 1 and far 3
// the z row is -2 * z - 3: z = -1 gives -1 with w 1, and z = -3 gives 3 with w 3, hence 1. Depth
// is not linear: z = -1.5 already lands on 0.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float near, float far) {
    // Half the field of view is measured from the view axis, so 90 degrees gives a cotangent of
    // about 1. Dividing it by aspect, width over height, widens the horizontal view.
    float cotangent = 1.0f / Mathf::Tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    return FromRows({cotangent / aspect, 0.0f, 0.0f, 0.0f}, {0.0f, cotangent, 0.0f, 0.0f},
                    {0.0f, 0.0f, -(far + near) / (far - near), -2.0f * far * near / (far - near)},
                    {0.0f, 0.0f, -1.0f, 0.0f});
}

// The off-centre terms sit in the z column, so after the divide by -z they become a constant
// shift. With left 0, right 2 and near 1, x = 0 on the near plane gives -1 and x = 2 gives 1.
// Symmetric bounds make these terms zero, as in Perspective.
Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float near, float far) {
    return FromRows({2.0f * near / (right - left), 0.0f, (right + left) / (right - left), 0.0f},
                    {0.0f, 2.0f * near / (top - bottom), (top + bottom) / (top - bottom), 0.0f},
                    {0.0f, 0.0f, -(far + near) / (far - near), -2.0f * far * near / (far - near)},
                    {0.0f, 0.0f, -1.0f, 0.0f});
}

namespace {

// The 2x2 minors of rows 0-1 (s) and rows 2-3 (c) that both the determinant and the inverse use.
struct Minors {
    // Indices 0..5 stand for the column pairs 01, 02, 03, 12, 13, 23 in both sets, so s[i] and c[5
    // - i] cover complementary columns.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;
};

Minors ComputeMinors(const Matrix4x4& a) {
    Minors n{};
    n.s0 = a.At(0, 0) * a.At(1, 1) - a.At(1, 0) * a.At(0, 1);
    n.s1 = a.At(0, 0) * a.At(1, 2) - a.At(1, 0) * a.At(0, 2);
    n.s2 = a.At(0, 0) * a.At(1, 3) - a.At(1, 0) * a.At(0, 3);
    n.s3 = a.At(0, 1) * a.At(1, 2) - a.At(1, 1) * a.At(0, 2);
    n.s4 = a.At(0, 1) * a.At(1, 3) - a.At(1, 1) * a.At(0, 3);
    n.s5 = a.At(0, 2) * a.At(1, 3) - a.At(1, 2) * a.At(0, 3);
    n.c5 = a.At(2, 2) * a.At(3, 3) - a.At(3, 2) * a.At(2, 3);
    n.c4 = a.At(2, 1) * a.At(3, 3) - a.At(3, 1) * a.At(2, 3);
    n.c3 = a.At(2, 1) * a.At(3, 2) - a.At(3, 1) * a.At(2, 2);
    n.c2 = a.At(2, 0) * a.At(3, 3) - a.At(3, 0) * a.At(2, 3);
    n.c1 = a.At(2, 0) * a.At(3, 2) - a.At(3, 0) * a.At(2, 2);
    n.c0 = a.At(2, 0) * a.At(3, 1) - a.At(3, 0) * a.At(2, 1);
    return n;
}

// Laplace expansion over the top two rows: each s minor multiplies the c minor of the other two
// columns. The signs follow the column pairs and depend on the order in Minors.
float DeterminantOf(const Minors& n) {
    return n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
}

} // namespace

float Matrix4x4::Determinant() const {
    return DeterminantOf(ComputeMinors(*this));
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result.At(column, row) = At(row, column);
        }
    }
    return result;
}

// Adjugate divided by the determinant. Result columns 0 and 1 use the c minors, and columns 2 and
// 3 the s minors, because each cofactor leaves out the row matching its result column.
Matrix4x4 Matrix4x4::Inverse() const {
    Minors n = ComputeMinors(*this);
    float det = DeterminantOf(n);
    // An exact comparison: a tiny non-zero determinant still goes on to the division.
    if (det == 0.0f) {
        return Zero();
    }
    float inv = 1.0f / det;
    const Matrix4x4& a = *this;
    Matrix4x4 r;
    r.At(0, 0) = (a.At(1, 1) * n.c5 - a.At(1, 2) * n.c4 + a.At(1, 3) * n.c3) * inv;
    r.At(0, 1) = (-a.At(0, 1) * n.c5 + a.At(0, 2) * n.c4 - a.At(0, 3) * n.c3) * inv;
    r.At(0, 2) = (a.At(3, 1) * n.s5 - a.At(3, 2) * n.s4 + a.At(3, 3) * n.s3) * inv;
    r.At(0, 3) = (-a.At(2, 1) * n.s5 + a.At(2, 2) * n.s4 - a.At(2, 3) * n.s3) * inv;
    r.At(1, 0) = (-a.At(1, 0) * n.c5 + a.At(1, 2) * n.c2 - a.At(1, 3) * n.c1) * inv;
    r.At(1, 1) = (a.At(0, 0) * n.c5 - a.At(0, 2) * n.c2 + a.At(0, 3) * n.c1) * inv;
    r.At(1, 2) = (-a.At(3, 0) * n.s5 + a.At(3, 2) * n.s2 - a.At(3, 3) * n.s1) * inv;
    r.At(1, 3) = (a.At(2, 0) * n.s5 - a.At(2, 2) * n.s2 + a.At(2, 3) * n.s1) * inv;
    r.At(2, 0) = (a.At(1, 0) * n.c4 - a.At(1, 1) * n.c2 + a.At(1, 3) * n.c0) * inv;
    r.At(2, 1) = (-a.At(0, 0) * n.c4 + a.At(0, 1) * n.c2 - a.At(0, 3) * n.c0) * inv;
    r.At(2, 2) = (a.At(3, 0) * n.s4 - a.At(3, 1) * n.s2 + a.At(3, 3) * n.s0) * inv;
    r.At(2, 3) = (-a.At(2, 0) * n.s4 + a.At(2, 1) * n.s2 - a.At(2, 3) * n.s0) * inv;
    r.At(3, 0) = (-a.At(1, 0) * n.c3 + a.At(1, 1) * n.c1 - a.At(1, 2) * n.c0) * inv;
    r.At(3, 1) = (a.At(0, 0) * n.c3 - a.At(0, 1) * n.c1 + a.At(0, 2) * n.c0) * inv;
    r.At(3, 2) = (-a.At(3, 0) * n.s3 + a.At(3, 1) * n.s1 - a.At(3, 2) * n.s0) * inv;
    r.At(3, 3) = (a.At(2, 0) * n.s3 - a.At(2, 1) * n.s1 + a.At(2, 2) * n.s0) * inv;
    return r;
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    // Inverse of the 3x3 part by cofactors, then the translation moved back through it.
    const Matrix4x4& a = *this;
    // Cofactors of row 0 with their signs already folded into the operand order. They give the
    // determinant and then, transposed, column 0 of the result.
    float c00 = a.At(1, 1) * a.At(2, 2) - a.At(1, 2) * a.At(2, 1);
    float c01 = a.At(1, 2) * a.At(2, 0) - a.At(1, 0) * a.At(2, 2);
    float c02 = a.At(1, 0) * a.At(2, 1) - a.At(1, 1) * a.At(2, 0);
    float det = a.At(0, 0) * c00 + a.At(0, 1) * c01 + a.At(0, 2) * c02;
    if (det == 0.0f) {
        return Zero();
    }
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.At(0, 0) = c00 * inv;
    r.At(1, 0) = c01 * inv;
    r.At(2, 0) = c02 * inv;
    r.At(0, 1) = (a.At(0, 2) * a.At(2, 1) - a.At(0, 1) * a.At(2, 2)) * inv;
    r.At(1, 1) = (a.At(0, 0) * a.At(2, 2) - a.At(0, 2) * a.At(2, 0)) * inv;
    r.At(2, 1) = (a.At(0, 1) * a.At(2, 0) - a.At(0, 0) * a.At(2, 1)) * inv;
    r.At(0, 2) = (a.At(0, 1) * a.At(1, 2) - a.At(0, 2) * a.At(1, 1)) * inv;
    r.At(1, 2) = (a.At(0, 2) * a.At(1, 0) - a.At(0, 0) * a.At(1, 2)) * inv;
    r.At(2, 2) = (a.At(0, 0) * a.At(1, 1) - a.At(0, 1) * a.At(1, 0)) * inv;
    // Undoing p' = A * p + t gives p = inv(A) * p' - inv(A) * t, so the 3x3 part of r must be
    // filled before this call. For scale 2 and offset 6 the inverse has scale 0.5 and offset -3,
    // taking 8 back to 1.
    Vector3 t = r.MultiplyVector(a.GetPosition());
    r.SetColumn(3, {-t.x, -t.y, -t.z, 1.0f});
    return r;
}

// The transformed w must not be zero. Under Perspective it is -z, so a point at view z = 0 has no
// finite result.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 h = *this * Vector4(p, 1.0f);
    return {h.x / h.w, h.y / h.w, h.z / h.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

// Scale(1, -2, 3) is reported as (-1, 2, 3): the lengths survive, but the mirrored axis does not.
Vector3 Matrix4x4::LossyScale() const {
    Vector3 x(At(0, 0), At(1, 0), At(2, 0));
    Vector3 y(At(0, 1), At(1, 1), At(2, 1));
    Vector3 z(At(0, 2), At(1, 2), At(2, 2));
    float sx = x.Magnitude();
    // A negative 3x3 determinant means an odd number of mirrored axes; report it on x.
    if (Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f) {
        sx = -sx;
    }
    return {sx, y.Magnitude(), z.Magnitude()};
}

// In a * b the right-hand matrix acts first on a vector. The product is built in a separate r, so
// an assignment such as m = m * n reads only old elements.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r.At(row, column) = a.At(row, 0) * b.At(0, column) + a.At(row, 1) * b.At(1, column) +
                                a.At(row, 2) * b.At(2, column) + a.At(row, 3) * b.At(3, column);
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.At(0, 0) * v.x + a.At(0, 1) * v.y + a.At(0, 2) * v.z + a.At(0, 3) * v.w,
            a.At(1, 0) * v.x + a.At(1, 1) * v.y + a.At(1, 2) * v.z + a.At(1, 3) * v.w,
            a.At(2, 0) * v.x + a.At(2, 1) * v.y + a.At(2, 2) * v.z + a.At(2, 3) * v.w,
            a.At(3, 0) * v.x + a.At(3, 1) * v.y + a.At(3, 2) * v.z + a.At(3, 3) * v.w};
}

} // namespace engine

#pragma once
// A 4x4 float matrix for transforms and projections. Column vectors (M * v), stored column-major
// (m[column * 4 + row], the layout a GPU upload expects); At(row, column) reads an element.
// Default-constructed it is the identity. TRS composes translate * rotate * scale, so a point is
// scaled first. Projections are OpenGL-style: view space looks down -z and clip z runs -1..1;
// the camera's world-to-view matrix turns its forward (+z in world) into view -z.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <array>

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    static Matrix4x4 Identity() { return Matrix4x4(); }
    static Matrix4x4 Zero();
    // Builds from rows as written on paper (row 0 first).
    static Matrix4x4 FromRows(Vector4 row0, Vector4 row1, Vector4 row2, Vector4 row3);

    float At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float& At(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 value);
    void SetRow(int row, Vector4 value);

    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);

    // Orthographic: x left..right, y bottom..top and view z -near..-far map to -1..1.
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);
    // Perspective with a vertical field of view; points at view z = -near map to clip z -1, at
    // -far to +1 (after the divide by w = -z).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float near, float far);
    // Off-axis perspective: the near plane spans left..right, bottom..top at distance near.
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float near, float far);

    float Determinant() const;
    Matrix4x4 Transpose() const;
    // General inverse; a singular matrix (for example a zero scale) gives the zero matrix.
    Matrix4x4 Inverse() const;
    // Inverse for matrices whose last row is (0, 0, 0, 1), such as any TRS; cheaper and more exact
    // than Inverse. A singular 3x3 part gives the zero matrix.
    Matrix4x4 InverseAffine() const;
    bool IsIdentity() const { return *this == Identity(); }

    // MultiplyPoint divides by w (for projections); MultiplyPoint3x4 assumes an affine matrix and
    // skips the divide; MultiplyVector ignores translation.
    Vector3 MultiplyPoint(Vector3 point) const;
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    Vector3 MultiplyVector(Vector3 vector) const;
    // Translation column.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    // Lengths of the three basis columns; x turns negative when the basis is mirrored. Lossy: a
    // skew or a mirror on another axis cannot be told apart.
    Vector3 LossyScale() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
};

} // namespace engine

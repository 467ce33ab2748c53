/*
 * Checks 4x4 matrices for storage order, composition, inversion and projection. Matrices act on
 * column vectors, so in a product the right-hand factor is applied first, and TRS must equal
 * translate times rotate times scale. The inverse tests multiply back to the identity, and the
 * projection tests send corners and planes of the view volume to the clip cube. Results that pass
 * through trigonometry or division are compared with a tolerance, simple ones exactly.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

// The tolerance is absolute and applies to each component, so larger coordinates are held to a
// relatively stricter limit.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNearIdentity(const Matrix4x4& m, float tolerance = 1e-5f) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m.At(row, column), row == column ? 1.0f : 0.0f, tolerance) << row << "," << column;
        }
    }
}

TEST(Matrix4x4, StoresColumnsAndMultipliesColumnVectors) {
    Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    // Storage is column by column with index column * 4 + row, so the translation in column 3
    // starts at 3 * 4 = 12.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    // T * S scales first, then translates.
    Matrix4x4 ts = t * Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
    // Each coordinate is doubled first and then moved: 1 * 2 + 1 = 3, 1 * 2 + 2 = 4, 1 * 2 + 3 =
    // 5.
    EXPECT_EQ(ts.MultiplyPoint3x4({1.0f, 1.0f, 1.0f}), Vector3(3.0f, 4.0f, 5.0f));
    // A direction ignores the translation, which matches the full product with w = 0 below.
    EXPECT_EQ(ts.MultiplyVector({1.0f, 1.0f, 1.0f}), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(ts * Vector4(1.0f, 1.0f, 1.0f, 0.0f), Vector4(2.0f, 2.0f, 2.0f, 0.0f));
    EXPECT_TRUE(Matrix4x4().IsIdentity());
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    Matrix4x4 m =
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 0.0f, 90.0f), {2.0f, 3.0f, 1.0f});
    // Right scales to (2, 0, 0), turns to (0, 2, 0) and moves to (1, 4, 3). Rotating before
    // scaling would stretch it by 3 instead of 2.
    ExpectNear(m.MultiplyPoint3x4(Vector3::Right()), {1.0f, 4.0f, 3.0f});
    ExpectNear(m.MultiplyPoint3x4(Vector3::Up()), {-2.0f, 2.0f, 3.0f});
    // The last row of a TRS matrix is 0, 0, 0, 1, so the perspective divide is by 1 and both point
    // methods agree.
    ExpectNear(m.MultiplyPoint(Vector3::Up()), {-2.0f, 2.0f, 3.0f});
    ExpectNear(m.MultiplyVector(Vector3::Up()), {-3.0f, 0.0f, 0.0f});
    ExpectNear(m.GetPosition(), {1.0f, 2.0f, 3.0f});

    Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    Matrix4x4 composed = Matrix4x4::Translate({1.0f, 2.0f, 3.0f}) * Matrix4x4::Rotate(q) *
                         Matrix4x4::Scale({2.0f, 3.0f, 4.0f});
    Matrix4x4 trs = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, q, {2.0f, 3.0f, 4.0f});
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(trs.m[static_cast<std::size_t>(i)], composed.m[static_cast<std::size_t>(i)], 1e-5f) << i;
    }
    // The rotation matrix agrees with rotating by the quaternion.
    ExpectNear(Matrix4x4::Rotate(q).MultiplyVector({0.3f, -0.5f, 0.8f}), q * Vector3(0.3f, -0.5f, 0.8f),
               1e-5f);
}

TEST(Matrix4x4, InverseOfTrsRoundTrips) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // The last case has a negative x scale, so its determinant is negative; an inverse must accept
    // that and reject zero alone.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{5.0f, -3.0f, 10.0f}, {0.0f, 0.0f, 45.0f}, {2.0f, 2.0f, 1.0f}},
        {{-1.5f, 7.0f, 0.25f}, {30.0f, 60.0f, -120.0f}, {0.5f, 3.0f, 1.25f}},
        {{100.0f, 200.0f, -50.0f}, {0.0f, 180.0f, 0.0f}, {-1.0f, 1.0f, 1.0f}},
    };
    const Vector3 point(0.7f, -2.0f, 3.5f);
    for (const Case& c : cases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        // For affine matrices the general inverse and the affine shortcut must both work.
        for (const Matrix4x4& inverse : {m.Inverse(), m.InverseAffine()}) {
            ExpectNearIdentity(m * inverse);
            ExpectNearIdentity(inverse * m);
            ExpectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(point)), point, 1e-4f);
        }
    }
}

TEST(Matrix4x4, GeneralInverseHandlesProjectionsAndSingularMatrices) {
    // A perspective matrix has a last row other than 0, 0, 0, 1, so this goes through the general
    // inverse.
    Matrix4x4 p = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    ExpectNearIdentity(p * p.Inverse(), 1e-4f);
    Matrix4x4 general = Matrix4x4::FromRows({2.0f, 1.0f, 0.0f, 3.0f}, {0.0f, 1.0f, 4.0f, 1.0f},
                                            {1.0f, 0.0f, 1.0f, 2.0f}, {0.5f, 2.0f, 0.0f, 1.0f});
    ExpectNearIdentity(general * general.Inverse());
    EXPECT_NEAR(general.Determinant(), (general.Transpose()).Determinant(), 1e-5f);

    // Zero y scale flattens space onto a plane, which can't be undone. Both inverses answer the
    // zero matrix, which a caller can test for.
    Matrix4x4 flat = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Identity(), {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(flat.InverseAffine(), Matrix4x4::Zero());
}

TEST(Matrix4x4, OrthographicMapsTheBoxToClipCube) {
    Matrix4x4 o = Matrix4x4::Orthographic(-10.0f, 10.0f, -5.0f, 5.0f, 0.5f, 100.0f);
    // The view looks along negative z, so near and far distances 0.5 and 100 lie at z = -0.5 and
    // -100 and map to -1 and 1.
    ExpectNear(o.MultiplyPoint({-10.0f, -5.0f, -0.5f}), {-1.0f, -1.0f, -1.0f}, 1e-5f);
    ExpectNear(o.MultiplyPoint({10.0f, 5.0f, -100.0f}), {1.0f, 1.0f, 1.0f}, 1e-5f);
    // -50.25 is midway between the planes, since (0.5 + 100) / 2 = 50.25, so depth is 0.
    ExpectNear(o.MultiplyPoint({5.0f, 0.0f, -50.25f}), {0.5f, 0.0f, 0.0f}, 1e-5f);
    Matrix4x4 offCentre = Matrix4x4::Orthographic(0.0f, 1920.0f, 0.0f, 1080.0f, -1.0f, 1.0f);
    ExpectNear(offCentre.MultiplyPoint({960.0f, 1080.0f, 0.0f}), {0.0f, 1.0f, 0.0f}, 1e-5f);
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarPlanes) {
    Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f}, 1e-5f);
    ExpectNear(p.MultiplyPoint({0.0f, 0.0f, -100.0f}), {0.0f, 0.0f, 1.0f}, 1e-5f);
    // A 90-degree field of view reaches y = distance; aspect 2 doubles the x extent.
    ExpectNear(p.MultiplyPoint({2.0f, 1.0f, -1.0f}), {1.0f, 1.0f, -1.0f}, 1e-5f);
    // At distance 10 the half width is 20 and the half height 10, giving x = -1 and y = 0.5. Depth
    // isn't linear in distance, so the expected z is taken from the point on the axis at the same
    // distance.
    ExpectNear(p.MultiplyPoint({-20.0f, 5.0f, -10.0f}),
               {-1.0f, 0.5f, p.MultiplyPoint({0.0f, 0.0f, -10.0f}).z}, 1e-5f);
    // w receives the distance in front of the eye, -z, which is the divisor for perspective.
    EXPECT_EQ((p * Vector4(0.0f, 0.0f, -7.0f, 1.0f)).w, 7.0f);

    // At near distance 1 a 90-degree view has half height tan(45) = 1 and, with aspect 2, half
    // width 2, so both constructions must agree.
    Matrix4x4 frustum = Matrix4x4::Frustum(-2.0f, 2.0f, -1.0f, 1.0f, 1.0f, 100.0f);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(frustum.m[static_cast<std::size_t>(i)], p.m[static_cast<std::size_t>(i)], 1e-6f) << i;
    }
}

TEST(Matrix4x4, LossyScaleReadsBackScaleAndMirror) {
    Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    ExpectNear(Matrix4x4::TRS({5.0f, 5.0f, 5.0f}, q, {2.0f, 3.0f, 4.0f}).LossyScale(), {2.0f, 3.0f, 4.0f});
    // A matrix shows that it mirrors but not which axis was flipped, so the sign is expected on x.
    ExpectNear(Matrix4x4::TRS({}, q, {-2.0f, 3.0f, 4.0f}).LossyScale(), {-2.0f, 3.0f, 4.0f});
    // A zero axis must read back as 0 without disturbing the other two.
    ExpectNear(Matrix4x4::TRS({}, q, {0.0f, 1.0f, 1.0f}).LossyScale(), {0.0f, 1.0f, 1.0f});
}

} // namespace

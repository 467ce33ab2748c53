/*
 * Checks CameraUtility's conversion between near plane height and field of view, and its
 * off-centre projection matrix. Expected values come from the frustum formulas and, for the
 * matrix, also from the engine's own Matrix4x4::Frustum. A table of degenerate inputs checks that
 * a refused call returns false, logs once and leaves the camera's projection as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/util/CameraUtility.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::Matrix4x4;
using engine::SceneObject;
using KestrelFramework::Fw::CameraUtility;

class CameraUtilityTest : public enginetest::EngineFixture {
protected:
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(CameraUtilityTest, NearPlaneHeightAndFieldOfViewConvertBothWays) {
    camera.SetNearClipPlane(0.3f);
    camera.SetFieldOfView(60.0f);
    // The height is 2 * near * tan(fov / 2): 2 * 0.3 * tan(30 degrees) is about 0.3464.
    EXPECT_NEAR(CameraUtility::GetNearPlaneHeight(camera), 0.34641016f, 1e-6f);

    camera.SetNearClipPlane(1.0f);
    // The inverse keeps the near plane and changes the angle: 2 * atan((2 / 2) / 1) is 90 degrees.
    EXPECT_TRUE(CameraUtility::SetNearPlaneHeight(camera, 2.0f));
    EXPECT_NEAR(camera.FieldOfView(), 90.0f, 1e-4f);
    EXPECT_NEAR(CameraUtility::GetNearPlaneHeight(camera), 2.0f, 1e-5f);
}

TEST_F(CameraUtilityTest, OffCenterProjectionIsTheOffAxisFrustum) {
    EXPECT_TRUE(CameraUtility::SetOffCenterProjection(camera, -1.0f, 3.0f, -2.0f, 1.0f, 0.5f, 100.0f));
    const Matrix4x4 projection = camera.ProjectionMatrix();
    EXPECT_FLOAT_EQ(projection.At(0, 0), 0.25f); // 2 * 0.5 / 4
    EXPECT_FLOAT_EQ(projection.At(0, 2), 0.5f);  // (3 - 1) / 4
    // The height is 1 - (-2) = 3, so the scale is 2 * 0.5 / 3 and the shift in the next line is (1
    // - 2) / 3. The unequal edges make a swapped or negated term show.
    EXPECT_FLOAT_EQ(projection.At(1, 1), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(projection.At(1, 2), -1.0f / 3.0f);
    EXPECT_FLOAT_EQ(projection.At(2, 2), -100.5f / 99.5f);
    EXPECT_FLOAT_EQ(projection.At(2, 3), -100.0f / 99.5f);
    EXPECT_EQ(projection.At(3, 2), -1.0f);
    EXPECT_EQ(projection.At(3, 3), 0.0f);
    const Matrix4x4 engineFrustum = Matrix4x4::Frustum(-1.0f, 3.0f, -2.0f, 1.0f, 0.5f, 100.0f);
    // Covers all 16 elements, including those not named above that have to be zero.
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_NEAR(projection.m[i], engineFrustum.m[i], 1e-6f) << "element " << i;
    }
}

struct DegenerateFrustum {
    std::string name;
    float left, right, bottom, top, near, far;
};

class CameraUtilityDegenerateFrustum : public CameraUtilityTest,
                                       public testing::WithParamInterface<DegenerateFrustum> {};

// Each of these divided by zero and wrote inf or NaN into the projection.
TEST_P(CameraUtilityDegenerateFrustum, LeavesTheProjectionAndLogsOnce) {
    const DegenerateFrustum& f = GetParam();
    // A valid projection is set first, so before holds a custom matrix and a refused call that
    // reset the camera would be noticed.
    ASSERT_TRUE(CameraUtility::SetOffCenterProjection(camera, -1, 1, -1, 1, 0.3f, 10));
    const Matrix4x4 before = camera.ProjectionMatrix();
    engine::LogCapture capture;
    EXPECT_FALSE(
        CameraUtility::SetOffCenterProjection(camera, f.left, f.right, f.bottom, f.top, f.near, f.far));
    EXPECT_EQ(camera.ProjectionMatrix(), before);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "degenerate frustum"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

// The first three rows make one span exactly zero. In the last no span is zero, but 2 * 3e38
// exceeds the float maximum of about 3.4e38, so comparing the edges for equality would not be
// enough to reject it.
INSTANTIATE_TEST_SUITE_P(Table, CameraUtilityDegenerateFrustum,
                         testing::Values(DegenerateFrustum{"ZeroWidth", 2, 2, -1, 1, 0.3f, 10},
                                         DegenerateFrustum{"ZeroHeight", -1, 1, 0, 0, 0.3f, 10},
                                         DegenerateFrustum{"NearEqualsFar", -1, 1, -1, 1, 5, 5},
                                         DegenerateFrustum{"OverflowingSpan", -1, 1, -1, 1, 3e38f, 1e-38f}),
                         [](const testing::TestParamInfo<DegenerateFrustum>& info) {
                             // GoogleTest builds the test name from this string, so each row's
                             // name must be unique and made of letters, digits or underscores.
                             return info.param.name;
                         });

} // namespace

/*
 * Checks the camera's mappings between world, screen and viewport points for orthographic,
 * perspective and overridden projections, and how active cameras are selected and ordered. Most
 * expected numbers assume a 1080 x 1920 screen with y pointing up, where the centre is (540, 960).
 * The z of a mapped point is its distance in front of the camera, which ScreenToWorldPoint needs
 * to undo the mapping.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public enginetest::EngineFixture {
protected:
    Camera& MakeCamera(const char* name, Vector3 position) {
        auto& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, OrthographicBattlefieldMapsTenUnitsOntoTheCanvasHeight) {
    // Ten world units fill 1920 pixels, so y = 5 lands at 960 + 5 * 192 = 1920 and y = -2.5 at
    // 480. From z = -10 the plane z = 0 is 10 away and z = 3 is 13 away.
    Camera& camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f});
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {540.0f, 960.0f, 10.0f}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({0.0f, 5.0f, 0.0f}), {540.0f, 1920.0f, 10.0f}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({0.0f, -2.5f, 3.0f}), {540.0f, 480.0f, 13.0f}, 1e-3f);
    // 1080 / 1920 of 10 units wide: 1 unit is 192 pixels both ways.
    ExpectNear(camera.WorldToScreenPoint({1.0f, 0.0f, 0.0f}), {732.0f, 960.0f, 10.0f}, 1e-3f);
    // The lower left corner is 540 / 192 = 2.8125 units left of the centre and 5 below it.
    ExpectNear(camera.ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {-2.8125f, -5.0f, 0.0f}, 1e-4f);
    ExpectNear(camera.WorldToViewportPoint({0.0f, 5.0f, 0.0f}), {0.5f, 1.0f, 10.0f}, 1e-5f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTripForBothProjections) {
    Camera& camera = MakeCamera("Camera", {1.0f, -2.0f, -10.0f});
    camera.GetTransform().SetEulerAngles({10.0f, 20.0f, 15.0f});
    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 1.0f}, {-1.5f, 4.0f, -3.0f}, {0.3f, -0.7f, 5.0f}};
    for (const bool orthographic : {true, false}) {
        camera.SetOrthographic(orthographic);
        for (const Vector3 point : points) {
            const Vector3 screen = camera.WorldToScreenPoint(point);
            // The points must lie in front of the camera for the way back to be meaningful in
            // perspective.
            EXPECT_GT(screen.z, 0.0f);
            ExpectNear(camera.ScreenToWorldPoint(screen), point, 2e-3f);
        }
    }
}

TEST_F(CameraTest, PerspectiveFieldOfViewIsVerticalAndForwardIsTheObjectsForward) {
    Camera& camera = MakeCamera("Camera", {0.0f, 0.0f, 0.0f});
    camera.SetOrthographic(false);
    camera.SetFieldOfView(60.0f);
    // Half the visible height at distance 10, about 5.77. At distance 20 the same height covers
    // only half the way from the centre to the top: 960 + 480 = 1440.
    const float top = 10.0f * engine::Mathf::Tan(30.0f * engine::Mathf::Deg2Rad);
    ExpectNear(camera.WorldToScreenPoint({0.0f, top, 10.0f}), {540.0f, 1920.0f, 10.0f}, 1e-2f);
    ExpectNear(camera.WorldToScreenPoint({0.0f, top, 20.0f}), {540.0f, 1440.0f, 20.0f}, 1e-2f);
    // Turned round to look down world -z: world +x is now on the screen's left.
    camera.GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    const Vector3 seen = camera.WorldToScreenPoint({1.0f, 0.0f, -10.0f});
    EXPECT_LT(seen.x, 540.0f);
    EXPECT_NEAR(seen.z, 10.0f, 1e-4f);
}

TEST_F(CameraTest, ProjectionOverrideAndViewportRectAreHonoured) {
    Camera& camera = MakeCamera("Camera", {0.0f, 0.0f, -10.0f});
    camera.SetViewportRect({0.5f, 0.0f, 0.5f, 1.0f});
    // The viewport is the right half, from 540 to 1080, so its centre is at x = 810.
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {810.0f, 960.0f, 10.0f}, 1e-3f);
    camera.SetProjectionMatrix(engine::Matrix4x4::Orthographic(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 100.0f));
    EXPECT_TRUE(camera.HasProjectionOverride());
    ExpectNear(camera.WorldToViewportPoint({1.0f, 1.0f, 0.0f}), {1.0f, 1.0f, 10.0f}, 1e-5f);
    camera.ResetProjectionMatrix();
    ExpectNear(camera.WorldToViewportPoint({0.0f, 5.0f, 0.0f}), {0.5f, 1.0f, 10.0f}, 1e-5f);
    engine::Screen::SetSize({100.0f, 200.0f});
    // Right half of a screen 100 pixels wide: 50 + 25 = 75.
    ExpectNear(camera.WorldToScreenPoint({0.0f, 5.0f, 0.0f}), {75.0f, 200.0f, 10.0f}, 1e-3f);
}

TEST_F(CameraTest, FirstActiveSkipsDisabledAndMainNeedsTheTag) {
    EXPECT_EQ(Camera::FirstActive(), nullptr);
    Camera& disabled = MakeCamera("Disabled", {});
    disabled.SetEnabled(false);
    Camera& inactive = MakeCamera("Inactive", {});
    inactive.GetSceneObject().SetActive(false);
    Camera& first = MakeCamera("First", {});
    Camera& tagged = MakeCamera("Tagged", {});
    tagged.GetSceneObject().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::FirstActive(), &first);
    EXPECT_EQ(Camera::Main(), &tagged);
    // Cameras are ordered by rising depth, so the tagged one, left at its default, now comes
    // before the first.
    first.SetDepth(5.0f);
    const auto ordered = Camera::AllActive();
    ASSERT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered[0], &tagged);
    EXPECT_EQ(ordered[1], &first);
}

} // namespace

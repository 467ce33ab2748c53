/*
 * Checks the conversion of screen points into a rect's local coordinates and the matching hit
 * test. One test passes no camera and goes through the scaler of an overlay canvas; the other
 * looks at a rect in the world through a camera. Expected values follow from the screen size and
 * the rect's place.
 */
#include "engine/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Vector2;
using engine::ui::RectTransformUtility;

using RectTransformConversions = uitest::UiFixture;

TEST_F(RectTransformConversions, OverlayScreenPointsMapThroughTheScaler) {
    engine::Screen::SetSize({540.0f, 960.0f}); // half the reference: one screen pixel is two units
    canvas->SetMatchWidthOrHeight(0.5f);
    // This Box() takes the position before the size. The panel's centre is 100 units right of the
    // canvas centre, so it covers x 540 to 740 and y 860 to 1060.
    engine::SceneObject& panel = Box("Panel", *canvasObject, {100.0f, 0.0f}, {200.0f, 200.0f});
    const engine::RectTransform& rect = *panel.GetRectTransform();
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {320.0f, 480.0f}, nullptr, local));
    // Screen (320, 480) is canvas (640, 960): the panel's centre.
    EXPECT_FLOAT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 0.0f);
    // Doubled, (365, 520) is canvas (730, 1040), just inside the top right corner. (375, 480)
    // becomes (750, 960), 10 units past the right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {365.0f, 520.0f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {375.0f, 480.0f}));

    // With neither a canvas above the rect nor a camera, there is nothing to map the point
    // through, and the call must report failure.
    engine::SceneObject& loose = engine::SceneObject::CreateUI("Loose");
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*loose.GetRectTransform(),
                                                                          {0.0f, 0.0f}, nullptr, local));
}

TEST_F(RectTransformConversions, CameraPointsLandOnTheRectPlane) {
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // A world rect 2 x 1 units around (1, 1).
    engine::SceneObject& board = engine::SceneObject::CreateUI("Board");
    engine::RectTransform& rect = *board.GetRectTransform();
    rect.SetSizeDelta({2.0f, 1.0f});
    rect.SetPosition({1.0f, 1.0f, 0.0f});

    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(&camera, {1.5f, 1.0f, 0.0f});
    // The camera looks at the world origin, which lands on the screen centre (540, 960), and one
    // world unit spans 192 pixels. The point (1.5, 1) is thus expected at (828, 1152).
    EXPECT_NEAR(screen.x, 540.0f + 1.5f * 192.0f, 0.01f);
    EXPECT_NEAR(screen.y, 960.0f + 192.0f, 0.01f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, &camera, local));
    // Back in the rect, world x 1.5 lies 0.5 right of the centre at 1, and y is on the centre.
    EXPECT_NEAR(local.x, 0.5f, 1e-4f);
    EXPECT_NEAR(local.y, 0.0f, 1e-4f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, screen, &camera));
    // The screen centre is world (0, 0), below the rect, which starts at y 0.5.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {540.0f, 960.0f}, &camera));
}

} // namespace

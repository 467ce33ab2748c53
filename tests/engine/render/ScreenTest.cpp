/*
 * Checks that Screen derives its orientation from the size until SetOrientation reports one, which
 * then holds through later size changes until ClearOrientation. Size and orientation are reached
 * through static calls, so the cases share them, and the first expectation needs the reference
 * size with nothing reported.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/TestReset.h"

namespace {

using engine::Screen;
using engine::ScreenOrientation;

TEST(Screen, OrientationFollowsTheSizeUntilOneIsReported) {
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait); // the 1080 x 1920 reference
    Screen::SetSize({1920.0f, 1080.0f});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    Screen::SetSize({1000.0f, 1000.0f});
    // Equal sides count as portrait: only a width above the height gives landscape.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);

    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    Screen::SetSize({1080.0f, 1920.0f}); // a reported orientation is not second-guessed
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::PortraitUpsideDown);

    Screen::ClearOrientation();
    Screen::SetSize({2400.0f, 1080.0f});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST(Screen, TestResetForgetsTheOrientationWithTheSize) {
    Screen::SetSize({2400.0f, 1080.0f});
    // No size yields LandscapeRight here, so a report that survived the reset would show.
    Screen::SetOrientation(ScreenOrientation::LandscapeRight);
    engine::TestReset::RunAll();
    EXPECT_EQ(Screen::Size(), engine::Vector2(1080.0f, 1920.0f));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

TEST(Screen, OrientationNamesFollowTheEnumeration) {
    // The names are indexed by enumerator value, so both must keep the same order.
    EXPECT_EQ(engine::ScreenOrientationNames[static_cast<int>(ScreenOrientation::LandscapeLeft)],
              "LandscapeLeft");
    EXPECT_EQ(engine::ScreenOrientationNames[static_cast<int>(ScreenOrientation::PortraitUpsideDown)],
              "PortraitUpsideDown");
}

} // namespace

/*
 * Checks the safe area and display resolution, two static values that follow the screen until one
 * is set explicitly. A set value holds until it is cleared or the global test reset runs.
 */
#include "engine/ui/SafeAreaProvider.h"

#include <gtest/gtest.h>

#include "engine/core/TestReset.h"
#include "engine/render/Screen.h"

namespace {

using engine::Rect;
using engine::ui::SafeAreaProvider;

TEST(SafeAreaProvider, DefaultsToTheWholeScreenAndFollowsItsSize) {
    EXPECT_EQ(SafeAreaProvider::SafeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    // Nothing is set here, so the area has to follow the new screen size at the next read.
    engine::Screen::SetSize({1080.0f, 2400.0f});
    EXPECT_EQ(SafeAreaProvider::SafeArea(), Rect(0.0f, 0.0f, 1080.0f, 2400.0f));
}

TEST(SafeAreaProvider, SetAreaHoldsUntilClearedOrReset) {
    SafeAreaProvider::SetSafeArea(Rect(0.0f, 96.0f, 1080.0f, 1728.0f));
    EXPECT_EQ(SafeAreaProvider::SafeArea(), Rect(0.0f, 96.0f, 1080.0f, 1728.0f));
    SafeAreaProvider::ClearSafeArea();
    EXPECT_EQ(SafeAreaProvider::SafeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
    // Set again because the clear above removed it; the reset needs a value to drop.
    SafeAreaProvider::SetSafeArea(Rect(0.0f, 96.0f, 1080.0f, 1728.0f));
    engine::TestReset::RunAll();
    EXPECT_EQ(SafeAreaProvider::SafeArea(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f));
}

TEST(SafeAreaProvider, ReportedResolutionHoldsUntilClearedOrResetAndMayBeZero) {
    engine::Screen::SetSize({1080.0f, 2400.0f});
    EXPECT_EQ(SafeAreaProvider::DisplayResolution(), engine::Vector2(1080.0f, 2400.0f));
    // Zero counts as a reported value, not as "nothing set", so it must not fall back to the
    // screen size.
    SafeAreaProvider::SetDisplayResolution({0.0f, 0.0f});
    EXPECT_EQ(SafeAreaProvider::DisplayResolution(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(SafeAreaProvider::ScreenSize(), engine::Vector2(1080.0f, 2400.0f))
        << "the screen keeps its size";
    SafeAreaProvider::ClearDisplayResolution();
    EXPECT_EQ(SafeAreaProvider::DisplayResolution(), engine::Vector2(1080.0f, 2400.0f));
    SafeAreaProvider::SetDisplayResolution({1440.0f, 3200.0f});
    engine::TestReset::RunAll();
    // The reset drops the reported value and also returns the screen from 2400 to its default
    // height of 1920.
    EXPECT_EQ(SafeAreaProvider::DisplayResolution(), engine::Vector2(1080.0f, 1920.0f));
}

} // namespace

/*
 * Reports a display through static setters, steps frames and reads the anchors that a SafeArea
 * component leaves on its panel. The expected anchors are the edges of the safe rectangle divided
 * by the display size. Where a repeated fit would give the same values again, marker anchors are
 * planted first so that a write shows. A display has to be reported before the frame that is meant
 * to fit it.
 */
#include "framework/ui/SafeArea.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SafeAreaProvider.h"
#include "support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;
using engine::ui::SafeAreaProvider;
using KestrelFramework::Ferro::SafeTypes::SafeArea;

// A display as the platform reports it.
struct Display {
    Vector2 resolution;
    Rect safeArea;
    ScreenOrientation orientation;
};
// The rectangle is x, y, width, height. In y it runs from 96 to 96 + 2208 = 2304, so the fit is
// 96/2400 = 0.04 to 2304/2400 = 0.96; in x it covers the full 1080, which gives 0 to 1.
const Display kPortrait{{1080.0f, 2400.0f}, {0.0f, 96.0f, 1080.0f, 2208.0f}, ScreenOrientation::Portrait};
const Display kLandscape{
    {2400.0f, 1080.0f}, {96.0f, 0.0f, 2208.0f, 1080.0f}, ScreenOrientation::LandscapeLeft};
// Turned the other way round: the notch now insets the right side alone.
const Display kLandscapeRight{
    {2400.0f, 1080.0f}, {0.0f, 0.0f, 2304.0f, 1080.0f}, ScreenOrientation::LandscapeRight};

// Anchors no fit writes: a frame that writes nothing leaves them in place.
const Vector2 kUntouchedMin{0.3f, 0.3f};
const Vector2 kUntouchedMax{0.6f, 0.6f};

class SafeAreaTest : public enginetest::EngineFixture {
protected:
    // Needs no panel, so it can run before Place. No frame runs between the three calls, so the
    // component meets them as one change.
    static void Report(const Display& display) {
        SafeAreaProvider::SetDisplayResolution(display.resolution);
        SafeAreaProvider::SetSafeArea(display.safeArea);
        Screen::SetOrientation(display.orientation);
    }
    // Sets panel and rect, which the other helpers dereference, so it has to come before
    // MarkUntouched and ExpectAnchors.
    void Place() {
        panel = &engine::SceneObject::CreateUI("Panel");
        panel->AddComponent<SafeArea>();
        rect = panel->GetRectTransform();
    }
    void MarkUntouched() {
        rect->SetAnchorMin(kUntouchedMin);
        rect->SetAnchorMax(kUntouchedMax);
    }
    void ExpectAnchors(Vector2 min, Vector2 max) const {
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, min.x);
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, min.y);
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, max.x);
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, max.y);
    }
    void ExpectUntouched() const { ExpectAnchors(kUntouchedMin, kUntouchedMax); }

    engine::SceneObject* panel = nullptr;
    engine::RectTransform* rect = nullptr;
};

struct FitCase {
    const char* name;
    Display display;
    Vector2 min;
    Vector2 max;
};

class SafeAreaFitTest : public SafeAreaTest, public testing::WithParamInterface<FitCase> {};

// One frame after creation is enough for the fit; nothing but the reported display leads to it.
TEST_P(SafeAreaFitTest, StartFitsTheAnchorsToTheSafeArea) {
    Report(GetParam().display);
    Place();
    Step();
    ExpectAnchors(GetParam().min, GetParam().max);
}

// The last argument turns the name of each case into the test's suffix, so names must be unique
// and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Displays, SafeAreaFitTest,
    testing::Values(FitCase{"NotchedPortrait", kPortrait, {0.0f, 0.04f}, {1.0f, 0.96f}},
                    FitCase{"NoInsets",
                            {{1080.0f, 2400.0f}, {0.0f, 0.0f, 1080.0f, 2400.0f}, ScreenOrientation::Portrait},
                            {0.0f, 0.0f},
                            {1.0f, 1.0f}},
                    FitCase{"NotchedLandscape", kLandscape, {0.04f, 0.0f}, {0.96f, 1.0f}},
                    FitCase{"NotchedLandscapeRight", kLandscapeRight, {0.0f, 0.0f}, {0.96f, 1.0f}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST_F(SafeAreaTest, RotationRefitsInTheFirstFrameItIsReportedAndRecordsIt) {
    Report(kPortrait);
    Place();
    Step();
    Report(kLandscape);
    Step();
    ExpectAnchors({0.04f, 0.0f}, {0.96f, 1.0f});

    // Same size, other way round: the orientation alone is a change.
    Report(kLandscapeRight);
    // Size is still 2400 by 1080 here. The right edge stays at 2304/2400 = 0.96 while the left one
    // moves from 0.04 to 0, so a skipped fit would fail on min.x.
    Step();
    ExpectAnchors({0.0f, 0.0f}, {0.96f, 1.0f});
    MarkUntouched();
    // If the new orientation were not recorded by the fit, these frames would see a change again
    // and overwrite the markers.
    Steps(2);
    ExpectUntouched();
}

TEST_F(SafeAreaTest, UnchangedScreenWritesNothingAndASafeAreaChangeAloneWaits) {
    Report(kPortrait);
    Place();
    Step();
    MarkUntouched();
    Steps(2);
    ExpectUntouched();

    // This area would fit to 0 and 1 on both axes. The markers survive it because a safe area that
    // changes alone does not start a fit.
    SafeAreaProvider::SetSafeArea({0.0f, 0.0f, 1080.0f, 2400.0f});
    Steps(2);
    ExpectUntouched();
    // The next size change fits the safe area current by then.
    SafeAreaProvider::SetDisplayResolution({1080.0f, 2000.0f});
    SafeAreaProvider::SetSafeArea({0.0f, 100.0f, 1080.0f, 1800.0f});
    Step();
    // Uses both new values: 100/2000 = 0.05 and (100 + 1800)/2000 = 0.95.
    ExpectAnchors({0.0f, 0.05f}, {1.0f, 0.95f});
}

TEST_F(SafeAreaTest, InactiveObjectComparesNothingAndRefitsOnReactivation) {
    Report(kPortrait);
    Place();
    Step();
    panel->SetActive(false);
    Report(kLandscape);
    Steps(2);
    // Still the portrait fit, although the landscape display has been in force for two frames.
    ExpectAnchors({0.0f, 0.04f}, {1.0f, 0.96f});
    panel->SetActive(true);
    // The rotation happened while the object was inactive, so it has to be noticed against the
    // last size fitted, in the first frame after waking.
    Step();
    ExpectAnchors({0.04f, 0.0f}, {0.96f, 1.0f});
}

TEST_F(SafeAreaTest, ZeroSizeKeepsTheLastFitAndTheNextRealSizeRefits) {
    Report(kPortrait);
    Place();
    Step();
    // Each axis is zero once alone and then both together, so a check of just one axis would be
    // caught.
    for (Vector2 zero : {Vector2(0.0f, 2400.0f), Vector2(1080.0f, 0.0f), Vector2(0.0f, 0.0f)}) {
        SafeAreaProvider::SetDisplayResolution(zero);
        Steps(2);
        ExpectAnchors({0.0f, 0.04f}, {1.0f, 0.96f});
        // Dividing by a zero size would leave infinity or NaN in the anchors.
        EXPECT_TRUE(std::isfinite(rect->AnchorMax().x) && std::isfinite(rect->AnchorMax().y));
    }
    Report(kLandscape);
    Step();
    ExpectAnchors({0.04f, 0.0f}, {0.96f, 1.0f});
}

TEST_F(SafeAreaTest, ZeroSizeAtStartFitsNothingUntilARealSizeComes) {
    Report(kPortrait);
    // Replaces the size just reported, so the component starts with a safe area but no size to
    // divide by.
    SafeAreaProvider::SetDisplayResolution({0.0f, 0.0f});
    Place();
    MarkUntouched();
    Steps(2);
    ExpectUntouched();
    // Orientation and safe area are the same as at the start; the size alone brings on the first
    // fit.
    SafeAreaProvider::SetDisplayResolution(kPortrait.resolution);
    Step();
    ExpectAnchors({0.0f, 0.04f}, {1.0f, 0.96f});
}

} // namespace

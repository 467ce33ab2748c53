/*
 * Checks that a UI rectangle is fitted to the screen's safe area by turning the area's pixel edges
 * into anchor fractions of the display resolution, with a zero size delta. The fixture builds the
 * content inactive, so a test sets the provider's values first and then calls Start, which
 * activates it and runs one frame. The fit happens once, and bad resolutions or objects without a
 * rectangle leave nothing changed.
 */
#include "game/ui/CanvasSafeAreaAdjuster.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SafeAreaProvider.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::SafeAreaProvider;

// A content rectangle inside a root that covers a 1080 x 2400 screen.
class CanvasSafeAreaAdjusterTest : public enginetest::EngineFixture {
protected:
    // The initialisers build on each other, content on root and rect on content, so the members
    // have to stay declared in this order.
    CanvasSafeAreaAdjusterTest()
        : root(SceneObject::CreateUI("Canvas")), content(SceneObject::CreateUI("Content", &root, false)),
          rect(*content.GetRectTransform()) {
        engine::Screen::SetSize(Vector2(1080.0f, 2400.0f));
        RectTransform& rootRect = *root.GetRectTransform();
        rootRect.SetRootRect(Rect(0.0f, 0.0f, 1080.0f, 2400.0f));
        rootRect.SetAnchorMin(Vector2(0.0f, 0.0f));
        rootRect.SetAnchorMax(Vector2(1.0f, 1.0f));
        rootRect.SetSizeDelta(Vector2(0.0f, 0.0f));
        // Arbitrary values that no safe area in these tests produces, so a rectangle that was
        // never fitted cannot pass for a fitted one.
        rect.SetAnchorMin(Vector2(0.1f, 0.1f));
        rect.SetAnchorMax(Vector2(0.3f, 0.3f));
        rect.SetSizeDelta(Vector2(20.0f, 30.0f));
        content.AddComponent<CanvasSafeAreaAdjuster>();
    }
    void Start() {
        content.SetActive(true);
        Step();
    }

    SceneObject& root;
    SceneObject& content;
    RectTransform& rect;
};

TEST_F(CanvasSafeAreaAdjusterTest, CoversExactlyTheSafeArea) {
    SafeAreaProvider::SetSafeArea(Rect(40.0f, 100.0f, 1000.0f, 2000.0f));
    Start();
    EXPECT_EQ(rect.AnchorMin(), Vector2(40.0f / 1080.0f, 100.0f / 2400.0f));
    // The upper edges are position plus size: 40 + 1000 = 1040 and 100 + 2000 = 2100.
    EXPECT_EQ(rect.AnchorMax(), Vector2(1040.0f / 1080.0f, 2100.0f / 2400.0f));
    EXPECT_EQ(rect.SizeDelta(), Vector2(0.0f, 0.0f));
    // The size comes back through rounded fractions, so it is compared with a tolerance, unlike
    // the anchors, which repeat the same division.
    EXPECT_NEAR(rect.Rect().width, 1000.0f, 1e-3f);
    EXPECT_NEAR(rect.Rect().height, 2000.0f, 1e-3f);

    SafeAreaProvider::SetSafeArea(Rect(0.0f, 0.0f, 1080.0f, 2400.0f));
    Step();
    EXPECT_EQ(rect.AnchorMin(), Vector2(40.0f / 1080.0f, 100.0f / 2400.0f)) << "it fits once, at start";
}

TEST_F(CanvasSafeAreaAdjusterTest, MeasuresAgainstTheReportedResolution) {
    // Differs from the 1080 x 2400 screen on purpose. 160 / 3200 gives the expected 0.05, while
    // dividing by the screen height of 2400 would give about 0.067.
    SafeAreaProvider::SetDisplayResolution(Vector2(1440.0f, 3200.0f));
    SafeAreaProvider::SetSafeArea(Rect(0.0f, 160.0f, 1440.0f, 2880.0f));
    Start();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.0f, 0.05f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1.0f, 0.95f));
}

TEST_F(CanvasSafeAreaAdjusterTest, AZeroDisplayWidthOrHeightLeavesTheRectangleAsItWas) {
    SafeAreaProvider::SetSafeArea(Rect(40.0f, 100.0f, 1000.0f, 2000.0f));
    for (Vector2 resolution : {Vector2(0.0f, 2400.0f), Vector2(1080.0f, 0.0f), Vector2(0.0f, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << resolution.x << " x " << resolution.y);
        SafeAreaProvider::SetDisplayResolution(resolution);
        // Each resolution needs a new object, because an adjuster fits only once, at its start.
        SceneObject& other = SceneObject::CreateUI("Other", &root, false);
        RectTransform& otherRect = *other.GetRectTransform();
        otherRect.SetAnchorMin(Vector2(0.1f, 0.1f));
        otherRect.SetAnchorMax(Vector2(0.3f, 0.3f));
        otherRect.SetSizeDelta(Vector2(20.0f, 30.0f));
        other.AddComponent<CanvasSafeAreaAdjuster>();
        other.SetActive(true);
        Step();
        // One zero side is enough to skip both axes: the anchors and the size delta all stay, not
        // just those of the zero side.
        EXPECT_EQ(otherRect.AnchorMin(), Vector2(0.1f, 0.1f));
        EXPECT_EQ(otherRect.AnchorMax(), Vector2(0.3f, 0.3f));
        EXPECT_EQ(otherRect.SizeDelta(), Vector2(20.0f, 30.0f));
    }
}

TEST_F(CanvasSafeAreaAdjusterTest, OnAnObjectWithoutARectItLogsOneError) {
    // Opened before the component is added, so the error is caught whether it is logged on adding
    // or during the frame.
    engine::LogCapture capture;
    SceneObject::Create("Plain").AddComponent<CanvasSafeAreaAdjuster>();
    Step();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "CanvasSafeAreaAdjuster needs a UI object"), 1u);
}

} // namespace
} // namespace Orrin::Game

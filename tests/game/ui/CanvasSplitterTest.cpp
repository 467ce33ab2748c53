/*
 * Checks that a canvas is split into a top and a bottom panel at a height derived from the safe
 * area and a ratio, by setting anchors and zeroing offsets. The canvas starts inactive, so each
 * test sets the safe area, ratio and panel list before Start activates it and runs one frame. The
 * table covers the split arithmetic; the other tests check that incomplete entries, a zero
 * resolution or a missing rectangle leave the panels as they were.
 */
#include "game/ui/CanvasSplitter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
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

// A 1080 x 2400 screen with a canvas holding a top and a bottom panel, laid out somewhere else.
class CanvasSplitterTest : public enginetest::EngineFixture {
protected:
    // Members are initialised in declaration order, and both panels and the splitter need the
    // canvas, so it has to stay the first one declared.
    CanvasSplitterTest()
        : canvas(SceneObject::CreateUI("Canvas", nullptr, false)),
          top(*SceneObject::CreateUI("Top", &canvas).GetRectTransform()),
          bottom(*SceneObject::CreateUI("Bottom", &canvas).GetRectTransform()),
          splitter(canvas.AddComponent<CanvasSplitter>()) {
        engine::Screen::SetSize(Vector2(1080.0f, 2400.0f));
        for (RectTransform* panel : {&top, &bottom}) {
            // These four values are repeated in ExpectUntouched and have to change together with
            // it. None of them matches a split result, so a panel that was moved is noticed.
            panel->SetAnchorMin(Vector2(0.2f, 0.3f));
            panel->SetAnchorMax(Vector2(0.4f, 0.6f));
            panel->SetOffsetMin(Vector2(5.0f, 6.0f));
            panel->SetOffsetMax(Vector2(-7.0f, -8.0f));
        }
    }
    void Start() {
        canvas.SetActive(true);
        Step();
    }
    // Prints the panel's name on failure, since callers check two panels in a row and the values
    // alone would not tell them apart.
    static void ExpectUntouched(const RectTransform& panel) {
        EXPECT_EQ(panel.AnchorMin(), Vector2(0.2f, 0.3f)) << panel.GetSceneObject().Name();
        EXPECT_EQ(panel.AnchorMax(), Vector2(0.4f, 0.6f)) << panel.GetSceneObject().Name();
        EXPECT_EQ(panel.OffsetMin(), Vector2(5.0f, 6.0f)) << panel.GetSceneObject().Name();
        EXPECT_EQ(panel.OffsetMax(), Vector2(-7.0f, -8.0f)) << panel.GetSceneObject().Name();
    }

    SceneObject& canvas;
    RectTransform& top;
    RectTransform& bottom;
    CanvasSplitter& splitter;
};

// The expected edges are fractions of the screen height, counted from the bottom, as anchors are.
struct SplitCase {
    const char* name;
    Rect safeArea;
    float ratio;
    bool safeAreaEnabled;
    float split;      // the bottom panel's top edge and the top panel's bottom edge
    float topEdge;    // the top panel's upper anchor
    float bottomEdge; // the bottom panel's lower anchor
};

class CanvasSplits : public CanvasSplitterTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(CanvasSplits, AnchorsBothPanelsAtTheSplitWithZeroOffsets) {
    const SplitCase& c = GetParam();
    SafeAreaProvider::SetSafeArea(c.safeArea);
    splitter.SetTopPanelRatio(c.ratio);
    // An entry names the top panel, the bottom panel and whether their outer edges keep to the
    // safe area.
    splitter.SetSplitParamList({{top, bottom, c.safeAreaEnabled}});
    Start();

    EXPECT_EQ(top.AnchorMin(), Vector2(0.0f, c.split));
    EXPECT_EQ(top.AnchorMax(), Vector2(1.0f, c.topEdge));
    EXPECT_EQ(bottom.AnchorMin(), Vector2(0.0f, c.bottomEdge));
    EXPECT_EQ(bottom.AnchorMax(), Vector2(1.0f, c.split));
    // Without zero offsets the leftover 5, 6, -7 and -8 from the fixture would shift the panels
    // away from their anchors.
    for (RectTransform* panel : {&top, &bottom}) {
        EXPECT_EQ(panel->OffsetMin(), Vector2(0.0f, 0.0f));
        EXPECT_EQ(panel->OffsetMax(), Vector2(0.0f, 0.0f));
    }
}

// With a safe height of 2000 and ratio 0.5 the split lies at 1 - 1000 / 2400, about 0.583. The
// flag does not move it: enabled, the outer edges are 0.875 and about 0.042; disabled, they are 1
// and 0. With a quarter of the full height, 1 - 600 / 2400 gives 0.75.
INSTANTIATE_TEST_SUITE_P(
    SafeAreas, CanvasSplits,
    testing::Values(SplitCase{"FullScreenHalves", Rect(0, 0, 1080, 2400), 0.5f, true, 0.5f, 1.0f, 0.0f},
                    // 1000 of the 2000 safe pixels go to the top panel, measured from the screen's top.
                    SplitCase{"NotchedEnabled", Rect(0, 100, 1080, 2000), 0.5f, true,
                              1.0f - 1000.0f / 2400.0f, 2100.0f / 2400.0f, 100.0f / 2400.0f},
                    SplitCase{"NotchedDisabled", Rect(0, 100, 1080, 2000), 0.5f, false,
                              1.0f - 1000.0f / 2400.0f, 1.0f, 0.0f},
                    SplitCase{"QuarterForTheTop", Rect(0, 0, 1080, 2400), 0.25f, false, 0.75f, 1.0f, 0.0f}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(CanvasSplitterTest, AnEntryMissingAPanelIsSkippedWholeAndTheRestStillSplit) {
    RectTransform& lowerTop = *SceneObject::CreateUI("LowerTop", &canvas).GetRectTransform();
    RectTransform& lowerBottom = *SceneObject::CreateUI("LowerBottom", &canvas).GetRectTransform();
    // Each fixture panel is valid but paired with a null one, so this also shows that the present
    // half of a broken entry is not moved.
    splitter.SetSplitParamList(
        {{top, nullptr, true}, {nullptr, bottom, true}, {lowerTop, lowerBottom, false}});
    Start();

    ExpectUntouched(top);
    ExpectUntouched(bottom);
    // No ratio is set in this test, so the split at 0.5 comes from the defaults.
    EXPECT_EQ(lowerTop.AnchorMin(), Vector2(0.0f, 0.5f));
    EXPECT_EQ(lowerBottom.AnchorMax(), Vector2(1.0f, 0.5f));
}

TEST_F(CanvasSplitterTest, AZeroDisplayWidthOrHeightLeavesThePanelsAsTheyWere) {
    for (Vector2 resolution : {Vector2(0.0f, 2400.0f), Vector2(1080.0f, 0.0f), Vector2(0.0f, 0.0f)}) {
        SCOPED_TRACE(testing::Message() << resolution.x << " x " << resolution.y);
        SafeAreaProvider::SetDisplayResolution(resolution);
        // A new splitter for each resolution. The fixture's own canvas is never activated here, so
        // its splitter cannot be what moves or spares the panels.
        auto& late = SceneObject::CreateUI("Splitter", nullptr, false).AddComponent<CanvasSplitter>();
        late.SetSplitParamList({{top, bottom, true}});
        late.GetSceneObject().SetActive(true);
        Step();
        ExpectUntouched(top);
        ExpectUntouched(bottom);
    }
}

TEST_F(CanvasSplitterTest, OnAnObjectWithoutARectItLogsAndSplitsNothing) {
    engine::LogCapture capture;
    auto& plain = SceneObject::Create("Plain").AddComponent<CanvasSplitter>();
    // The entry itself is complete, so the panels can only stay untouched because the splitter's
    // object has no rectangle.
    plain.SetSplitParamList({{top, bottom, false}});
    Step();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "CanvasSplitter needs a UI object"), 1u);
    ExpectUntouched(top);
    ExpectUntouched(bottom);
}

} // namespace
} // namespace Orrin::Game

/*
 * Tests how a rectangle is placed from its anchors, pivot, size delta and anchored position, and
 * that writes through other routes, such as offsets, positions, edge insets and reparenting, agree
 * with those same values. Expected numbers are in a root rect of 1080 x 1920 with y pointing up,
 * and most are compared within a small tolerance. Layout changes are followed by reads with no
 * explicit relayout call, so reads must reflect changes higher up the tree, even after world
 * values were cached.
 */
#include "engine/scene/RectTransform.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

// The rectangle the world corners span, for transforms without rotation.
Rect WorldRect(const RectTransform& rect) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right; 1 and 3 are the top left and bottom
    // right.
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

// The field order matters, because the tables below fill it by position. An empty initializer
// gives a 100 x 100 rect centred in its parent.
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;
};

void Apply(RectTransform& rect, const Layout& layout) {
    rect.SetAnchorMin(layout.anchorMin);
    rect.SetAnchorMax(layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetSizeDelta(layout.sizeDelta);
    rect.SetAnchoredPosition(layout.anchoredPosition);
}

class RectTransformTest : public enginetest::EngineFixture {
protected:
    RectTransform& Make(const char* name, RectTransform* parent = nullptr) {
        return *SceneObject::CreateUI(name, parent ? &parent->GetSceneObject() : nullptr).GetRectTransform();
    }
};

struct RectCase {
    const char* name;
    Layout layout;
    Rect local;    // Rect(): in the object's own space
    Rect inParent; // where it lands in the 1080 x 1920 root rect
};

// Size is the anchor span times the parent size plus sizeDelta; the local corner is minus pivot
// times size; the pivot lands at the point between the anchors given by the pivot, plus
// anchoredPosition. In the last case the size is 0.5 x 1080 = 540 by 960, the local corner is
// (-135, -480), the pivot lies at (270 + 135 + 5, 480) = (410, 480), and the corner at (275, 0).
const RectCase kRectCases[] = {
    {"DefaultIsCentredHundredSquare", {}, {-50, -50, 100, 100}, {490, 910, 100, 100}},
    {"PivotMovesTheRectNotTheAnchoredPoint",
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {100, 100}, {}},
     {0, -100, 100, 100},
     {540, 860, 100, 100}},
    {"StretchFillsTheParent",
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}},
     {-540, -960, 1080, 1920},
     {0, 0, 1080, 1920}},
    {"StretchWithInsets",
     {{0, 0}, {1, 1}, {0, 0}, {-40, -60}, {10, 20}},
     {0, 0, 1040, 1860},
     {10, 20, 1040, 1860}},
    {"BottomLeftPoint", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {30, 40}}, {0, 0, 200, 100}, {30, 40, 200, 100}},
    {"TopRightPoint",
     {{1, 1}, {1, 1}, {1, 1}, {50, 60}, {-10, -10}},
     {-50, -60, 50, 60},
     {1020, 1850, 50, 60}},
    {"HorizontalStretchBand",
     {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {-100, 80}, {0, 25}},
     {-490, 0, 980, 80},
     {50, 985, 980, 80}},
    {"UnevenAnchorsUsePivotBetweenThem",
     {{0.25f, 0}, {0.75f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {5, 0}},
     {-135, -480, 540, 960},
     {275, 0, 540, 960}},
};

TEST_F(RectTransformTest, RectAndLocalPositionFollowAnchorsPivotAndSize) {
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Make(c.name);
        Apply(rect, c.layout);
        ExpectNear(rect.Rect(), c.local);
        // A position is that of the pivot, which lies at the origin of the local rect, so
        // subtracting the local corner gives it.
        ExpectNear(Vector2(rect.LocalPosition()), c.inParent.Min() - c.local.Min());
        ExpectNear(WorldRect(rect), c.inParent);
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        ExpectNear(corners[1], {c.inParent.XMin(), c.inParent.YMax(), 0});
        ExpectNear(corners[3], {c.inParent.XMax(), c.inParent.YMin(), 0});
    }
}

// Offsets run from the anchor corners to the rect's corners. For the third layout OffsetMin is
// anchoredPosition minus sizeDelta times pivot, (40 - 3.6, -15 + 5.6) = (36.4, -9.4), and
// OffsetMax adds sizeDelta, (48.4, -16.4).
TEST_F(RectTransformTest, OffsetsRoundTripAndMoveOnlyTheirOwnEdge) {
    const Layout layouts[] = {
        {},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}},
        {{0.2f, 0.1f}, {0.6f, 0.9f}, {0.3f, 0.8f}, {12, -7}, {40, -15}},
    };
    for (const Layout& layout : layouts) {
        RectTransform& rect = Make("R");
        Apply(rect, layout);
        const Rect anchors = Rect::MinMaxRect(1080 * layout.anchorMin.x, 1920 * layout.anchorMin.y,
                                              1080 * layout.anchorMax.x, 1920 * layout.anchorMax.y);
        const Rect before = WorldRect(rect);
        ExpectNear(before.Min(), anchors.Min() + rect.OffsetMin());
        ExpectNear(before.Max(), anchors.Max() + rect.OffsetMax());

        rect.SetOffsetMin({15, -25});
        ExpectNear(rect.OffsetMin(), {15, -25});
        ExpectNear(WorldRect(rect).Min(), anchors.Min() + Vector2(15, -25));
        ExpectNear(WorldRect(rect).Max(), before.Max());

        rect.SetOffsetMax({-5, 35});
        ExpectNear(rect.OffsetMax(), {-5, 35});
        ExpectNear(rect.OffsetMin(), {15, -25});
        ExpectNear(WorldRect(rect).Max(), anchors.Max() + Vector2(-5, 35));
        ExpectNear(rect.AnchoredPosition(),
                   rect.OffsetMin() + Vector2::Scale(rect.SizeDelta(), rect.Pivot()));
    }
}

TEST_F(RectTransformTest, NestedRectsFollowAParentResizeOnRead) {
    RectTransform& panel = Make("Panel");
    RectTransform& content = Make("Content", &panel);
    RectTransform& badge = Make("Badge", &content);
    Apply(panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}});
    Apply(content, {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {10, 10}});
    Apply(badge, {{1, 1}, {1, 1}, {1, 1}, {20, 20}, {}});
    ExpectNear(WorldRect(content), {10, 10, 1060, 1900});
    ExpectNear(badge.Position(), {1070, 1910, 0}); // the world values are cached now

    // The panel shrinks to 1000 x 1800 with its corner at (40, 60). The content is 20 smaller each
    // way and starts 10 further in, at (50, 70), so its top right corner, where the badge sits,
    // moves to (1030, 1850).
    panel.SetSizeDelta({-80, -120});
    ExpectNear(content.Rect(), {0, 0, 980, 1780});
    ExpectNear(content.LocalPosition(), {-490, -890, 0});
    ExpectNear(WorldRect(content), {50, 70, 980, 1780});
    ExpectNear(badge.Position(), {1030, 1850, 0});
    ExpectNear(WorldRect(badge), {1010, 1830, 20, 20});

    // The root rect stands in for a canvas; changing it reaches the whole tree.
    panel.SetRootRect({0, 0, 540, 960});
    ExpectNear(WorldRect(content), {50, 70, 440, 820});
    ExpectNear(badge.Position(), {490, 890, 0});
}

TEST_F(RectTransformTest, LocalAndWorldPositionWritesMoveTheAnchoredPosition) {
    RectTransform& parent = Make("Parent");
    RectTransform& child = Make("Child", &parent);
    parent.SetLocalScale({2, 2, 1});
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});

    child.SetLocalPosition({10, 20, 5});
    ExpectNear(child.AnchoredPosition(), {60, 70}); // the parent rect starts at (-50, -50)
    EXPECT_EQ(child.LocalPosition(), Vector3(10, 20, 5));

    // This is the parent's pivot in world space, so the local position becomes (0, 0), which is 50
    // units from the anchor on both axes.
    child.SetPosition({540, 960, 0});
    ExpectNear(child.Position(), {540, 960, 0});
    ExpectNear(child.AnchoredPosition(), {50, 50});

    // Depth survives a relayout; x and y come from the anchors again.
    parent.SetSizeDelta({200, 200});
    // The grown parent rect starts at (-100, -100), so an anchored position of (50, 50) gives
    // (-50, -50).
    ExpectNear(child.LocalPosition(), {-50, -50, 0});
    child.SetLocalPosition({-50, -50, 7});
    parent.SetSizeDelta({100, 100});
    ExpectNear(child.LocalPosition(), {0, 0, 7});
}

TEST_F(RectTransformTest, SizeAndEdgeHelpersPlaceTheRect) {
    RectTransform& rect = Make("R");
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 1000);
    ExpectNear(rect.Rect().Size(), {300, 1000});
    // The anchors span 540 x 1920, and sizeDelta is the difference from that: 300 - 540 and 1000 -
    // 1920.
    ExpectNear(rect.SizeDelta(), {-240, -920});

    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 100);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 200);
    ExpectNear(WorldRect(rect), {30, 1800, 200, 100});
    // The pivot moves to a corner to show that edge placement does not depend on it; x becomes
    // 1080 - 10 - 50 = 1020.
    rect.SetPivot({0, 1});
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 50);
    rect.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 5, 60);
    ExpectNear(WorldRect(rect), {1020, 5, 50, 60});
}

TEST_F(RectTransformTest, KeepWorldReparentingKeepsTheCorners) {
    RectTransform& from = Make("From");
    RectTransform& to = Make("To");
    RectTransform& child = Make("Child", &from);
    Apply(from, {{0, 0}, {0, 0}, {0, 0}, {400, 400}, {100, 200}});
    Apply(to, {{1, 1}, {1, 1}, {1, 1}, {300, 300}, {-50, -60}});
    Apply(child, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 40}, {10, -20}});
    const Rect before = WorldRect(child);

    child.SetParent(&to, true);
    ExpectNear(WorldRect(child), before);
    ExpectNear(child.SizeDelta(), {80, 40});

    child.SetParent(&from, false);
    // The centre of From is (300, 400), where the child's anchors lie, so the anchored position is
    // the distance between the two centres.
    ExpectNear(child.AnchoredPosition(), WorldRect(child).Center() - Vector2(300, 400));
}

} // namespace

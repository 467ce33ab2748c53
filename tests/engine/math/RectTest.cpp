/*
 * Checks the axis-aligned rectangle, which is given by its minimum corner and size. The tests
 * cover the derived edges and centre, then the two queries, whose results at the boundary matter
 * most. Values are chosen so that exact comparison works.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Vector2;

TEST(Rect, EdgesCentreAndSize) {
    Rect r = Rect::MinMaxRect(-1.0f, 2.0f, 3.0f, 8.0f);
    // Width is 3 - (-1) = 4 and height is 8 - 2 = 6.
    EXPECT_EQ(r, Rect(-1.0f, 2.0f, 4.0f, 6.0f));
    EXPECT_EQ(r.XMin(), -1.0f);
    EXPECT_EQ(r.XMax(), 3.0f);
    EXPECT_EQ(r.YMin(), 2.0f);
    EXPECT_EQ(r.YMax(), 8.0f);
    EXPECT_EQ(r.Center(), Vector2(1.0f, 5.0f));
    EXPECT_EQ(r.Size(), Vector2(4.0f, 6.0f));
    EXPECT_EQ(Rect(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)), Rect(1.0f, 2.0f, 3.0f, 4.0f));
}

TEST(Rect, ContainsIncludesMinimumEdgesOnly) {
    const Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // x = 10 and y = 5 lie on the maximum edges and are outside, so a point on the border of two
    // adjoining rectangles belongs to just one.
    const Case cases[] = {
        {{5.0f, 2.5f}, true},  {{0.0f, 0.0f}, true},     {{9.999f, 4.999f}, true}, {{10.0f, 2.0f}, false},
        {{5.0f, 5.0f}, false}, {{-0.001f, 2.0f}, false}, {{5.0f, -1.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect r(0.0f, 0.0f, 10.0f, 10.0f);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Rectangles that merely touch along an edge, such as one starting at x = 10, don't overlap,
    // while full containment either way does.
    const Case cases[] = {
        {{5.0f, 5.0f, 10.0f, 10.0f}, true},   {{2.0f, 2.0f, 1.0f, 1.0f}, true},
        {{-5.0f, -5.0f, 20.0f, 20.0f}, true}, {{10.0f, 0.0f, 5.0f, 5.0f}, false},
        {{0.0f, 10.0f, 5.0f, 5.0f}, false},   {{-5.0f, 0.0f, 5.0f, 5.0f}, false},
        {{20.0f, 20.0f, 1.0f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << ", " << c.other.y;
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << "symmetric " << c.other.x << ", " << c.other.y;
    }
}

} // namespace

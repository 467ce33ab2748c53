/*
 * Pins the easing curves at points that can be worked out by hand: both ends, the middle and the
 * landings of the bounce. The end checks run over the engine's own list of eases, while the
 * midpoint checks run over a table that gives each curve its own named test. Between the ends a
 * curve may leave the range from 0 to 1, as the back and elastic rows show.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using engine::Ease;
using engine::EaseName;
using engine::EaseValue;

TEST(Ease, EveryEaseStartsExactlyAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : engine::AllEases) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        // No tolerance here, so a tween's last write can land exactly on its end value.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        // Progress outside a pass is held at its ends.
        EXPECT_EQ(EaseValue(ease, -0.25f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.25f), 1.0f);
    }
}

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(engine::DefaultEase, Ease::OutQuad);
}

struct Midpoint {
    Ease ease;
    float atHalf;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Midpoint for failures to show the ease's name.
void PrintTo(const Midpoint& row, std::ostream* out) {
    *out << EaseName(row.ease);
}

class EaseMidpoint : public testing::TestWithParam<Midpoint> {};

// Values of each curve at t = 0.5, worked out by hand from the curves' definitions.
TEST_P(EaseMidpoint, MatchesTheCurveHalfway) {
    const Midpoint& row = GetParam();
    EXPECT_NEAR(EaseValue(row.ease, 0.5f), row.atHalf, 2e-6f) << EaseName(row.ease);
}

// Each In and Out pair adds up to 1 at the middle, for example 0.234375 + 0.765625 for the bounce.
// The ease's name becomes the test's suffix, so an ease can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseMidpoint,
    testing::Values(Midpoint{Ease::Linear, 0.5f}, Midpoint{Ease::InQuad, 0.25f},
                    Midpoint{Ease::OutQuad, 0.75f}, Midpoint{Ease::InOutQuad, 0.5f},
                    Midpoint{Ease::InCubic, 0.125f}, Midpoint{Ease::OutCubic, 0.875f},
                    Midpoint{Ease::InOutCubic, 0.5f}, Midpoint{Ease::InSine, 0.29289322f},
                    Midpoint{Ease::OutSine, 0.70710678f}, Midpoint{Ease::InOutSine, 0.5f},
                    Midpoint{Ease::InBack, -0.0876975f}, Midpoint{Ease::OutBack, 1.0876975f},
                    Midpoint{Ease::InOutBack, 0.5f}, Midpoint{Ease::InBounce, 0.234375f},
                    Midpoint{Ease::OutBounce, 0.765625f}, Midpoint{Ease::InOutBounce, 0.5f},
                    Midpoint{Ease::InElastic, -0.015625f}, Midpoint{Ease::OutElastic, 1.015625f},
                    Midpoint{Ease::InOutElastic, 0.5f}, Midpoint{Ease::InExpo, 0.03125f},
                    Midpoint{Ease::OutExpo, 0.96875f}, Midpoint{Ease::InOutExpo, 0.5f}),
    [](const testing::TestParamInfo<Midpoint>& info) { return std::string(EaseName(info.param.ease)); });

TEST(Ease, OutBounceTouchesOneAtEachLanding) {
    // The bounce reaches the floor (1) where each arc ends: 1/2.75 is the first landing.
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f, 1e-6f);
    EXPECT_NEAR(EaseValue(Ease::OutBounce, 2.0f / 2.75f), 1.0f, 1e-6f);
    // This is the middle of the second arc, where the curve dips to about 0.75, so it must really
    // leave the floor between landings.
    EXPECT_LT(EaseValue(Ease::OutBounce, 1.5f / 2.75f), 0.76f);
}

} // namespace

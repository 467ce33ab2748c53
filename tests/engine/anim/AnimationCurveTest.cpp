/*
 * Evaluates small linear and smooth curves at single times through one parameterised test,
 * covering times between, outside and exactly on the keys, and a curve with no keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;

struct CurveCase {
    const char* label;
    // Held by value, so a case can be built from a temporary such as the empty curve.
    AnimationCurve curve;
    float time;
    float expected;
};

class AnimationCurveCases : public testing::TestWithParam<CurveCase> {};

TEST_P(AnimationCurveCases, Evaluates) {
    const CurveCase& c = GetParam();
    // The tolerance is 4 ULPs, so where zero is expected the result must be practically exact.
    EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.expected) << c.label;
}

const AnimationCurve kRamp = AnimationCurve::Linear({{1.0f, 2.0f}, {0.0f, 0.0f}}); // given out of order
// Smoothstep is 3t² - 2t³, so time 0.25 gives 0.1875 - 0.03125 = 0.15625.
const AnimationCurve kEase = AnimationCurve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}});
// The keys lie on a straight line, yet the flat first tangent pulls time 0.5 below 0.5.
const AnimationCurve kLine = AnimationCurve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}});
// The order of the two keys at time 1 matters: swapped, the curve would ramp towards 5 and give
// 3.75 at 0.75 instead of 0.
const AnimationCurve kStep = AnimationCurve::Linear({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}});

INSTANTIATE_TEST_SUITE_P(
    AnimationCurve, AnimationCurveCases,
    testing::Values(CurveCase{"linear, between keys", kRamp, 0.25f, 0.5f},
                    CurveCase{"before the first key holds it", kRamp, -3.0f, 0.0f},
                    CurveCase{"after the last key holds it", kRamp, 7.0f, 2.0f},
                    // Flat end tangents: a two-key smooth curve is the smoothstep polynomial.
                    CurveCase{"smooth, eases in", kEase, 0.25f, 0.15625f},
                    CurveCase{"smooth, half way", kEase, 0.5f, 0.5f},
                    // The inner key's tangent is the slope through its neighbours (1), the first
                    // key's is flat: h01(0.5) * 1 + h11(0.5) * 1 = 0.5 - 0.125.
                    CurveCase{"smooth, inner tangent", kLine, 0.5f, 0.375f},
                    CurveCase{"smooth, through the inner key", kLine, 1.0f, 1.0f},
                    CurveCase{"equal-time keys step, before", kStep, 0.75f, 0.0f},
                    CurveCase{"equal-time keys step, at the step the later key wins", kStep, 1.0f, 5.0f},
                    CurveCase{"empty curve", AnimationCurve(), 0.5f, 0.0f}));

} // namespace

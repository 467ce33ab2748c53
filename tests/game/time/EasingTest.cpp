/*
 * Checks the easing curves at their edges, at known points and through their symmetries, then
 * checks the colour interpolation. The Eval helpers unwrap the optional result of
 * Easing::Evaluate, so most checks can compare plain floats. Tests that loop over curve numbers
 * depend on the order of EasingType as well as on the curves.
 */
#include "game/time/Easing.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/time/ColorLerp.h"

namespace Orrin::Game {
namespace {

// Bounds the loop over all curves, so a curve added before Count gets its edges checked without a
// change here.
constexpr int CurveCount = static_cast<int>(EasingType::Count);

// Uses the form without a range, where progress runs from 0 to 1. The EXPECT does not stop the
// test, and the fallback of -1000 lies far from each expected value, so the caller's comparison
// fails too instead of reading an empty optional.
float Eval(float t, EasingType type) {
    const std::optional<float> value = Easing::Evaluate(t, type);
    EXPECT_TRUE(value.has_value());
    return value.value_or(-1000.0f);
}

// Takes a range as well: t = 3 between 2 and 4 is a progress of 0.5, which EaseInQuad turns into
// 0.25.
float Eval(float t, float start, float end, EasingType type) {
    const std::optional<float> value = Easing::Evaluate(t, start, end, type);
    EXPECT_TRUE(value.has_value());
    return value.value_or(-1000.0f);
}

// The comparisons are exact, so rounding inside a formula must not show at the edges. The step
// curves need the edges handled apart as well: EaseOutZeroOne is still 0 at 0.999 but has to be 1
// at 1.
TEST(Easing, EveryCurveAnswersExactlyZeroAndOneAtAndBeyondTheEdges) {
    for (int i = 0; i < CurveCount; ++i) {
        const auto type = static_cast<EasingType>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Eval(0.0f, type), 0.0f);
        EXPECT_EQ(Eval(-0.5f, type), 0.0f);
        EXPECT_EQ(Eval(1.0f, type), 1.0f);
        EXPECT_EQ(Eval(7.0f, type), 1.0f);
        // An empty range and a reversed one only split at the start.
        EXPECT_EQ(Eval(2.0f, 2.0f, 2.0f, type), 0.0f);
        // With start and end both 2, t = 2 lies on both edges and gives 0, so the start is tested
        // first. In the reversed range from 1 to 0, 0.5 is not past the start and gives 0, while
        // 1.01 gives 1.
        EXPECT_EQ(Eval(2.001f, 2.0f, 2.0f, type), 1.0f);
        EXPECT_EQ(Eval(0.5f, 1.0f, 0.0f, type), 0.0f);
        EXPECT_EQ(Eval(1.0f, 1.0f, 0.0f, type), 0.0f);
        EXPECT_EQ(Eval(1.01f, 1.0f, 0.0f, type), 1.0f);
    }
}

// A tolerance of 0 demands the exact float, as for values that are sums of powers of two. Curves
// that go through sines, roots or inexact constants get 1e-6.
struct Sample {
    EasingType type;
    float t;
    float expected;
    float tolerance;
};

TEST(Easing, CurvesGiveTheirKnownValuesInsideTheRange) {
    // The values can be worked out by hand: EaseInCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // EaseInExpo at 0.5 is 2 to the power of -5 = 0.03125. The back and elastic samples lie below
    // 0 or above 1, so results must not be clamped inside the range. EaseOutBounce is sampled at
    // 0.2, 0.5 and 0.95 to reach different arcs of the bounce.
    const Sample samples[] = {
        {EasingType::Linear, 0.25f, 0.25f, 0.0f},
        {EasingType::EaseInSin, 0.5f, 0.29289323f, 1e-6f},
        {EasingType::EaseOutSin, 0.5f, 0.70710677f, 1e-6f},
        {EasingType::EaseInOutSin, 0.5f, 0.5f, 1e-6f},
        {EasingType::EaseInQuad, 0.5f, 0.25f, 0.0f},
        {EasingType::EaseOutQuad, 0.5f, 0.75f, 0.0f},
        {EasingType::EaseInOutQuad, 0.25f, 0.125f, 0.0f},
        {EasingType::EaseInCubic, 0.5f, 0.125f, 0.0f},
        {EasingType::EaseOutCubic, 0.5f, 0.875f, 0.0f},
        {EasingType::EaseInOutCubic, 0.25f, 0.0625f, 0.0f},
        {EasingType::EaseInQuart, 0.5f, 0.0625f, 0.0f},
        {EasingType::EaseOutQuart, 0.5f, 0.9375f, 0.0f},
        {EasingType::EaseInQuint, 0.5f, 0.03125f, 0.0f},
        {EasingType::EaseOutQuint, 0.5f, 0.96875f, 0.0f},
        {EasingType::EaseInExpo, 0.5f, 0.03125f, 0.0f},
        {EasingType::EaseOutExpo, 0.5f, 0.96875f, 0.0f},
        {EasingType::EaseInCirc, 0.6f, 0.2f, 1e-6f},
        {EasingType::EaseOutCirc, 0.4f, 0.8f, 1e-6f},
        {EasingType::EaseInBack, 0.5f, -0.0876975f, 1e-6f},
        {EasingType::EaseOutBack, 0.5f, 1.0876975f, 1e-6f},
        {EasingType::EaseOutBounce, 0.5f, 0.765625f, 0.0f},
        {EasingType::EaseInBounce, 0.5f, 0.234375f, 0.0f},
        {EasingType::EaseOutBounce, 0.2f, 0.3025f, 1e-6f},
        {EasingType::EaseOutBounce, 0.95f, 0.9845313f, 1e-6f},
        {EasingType::EaseOutElastic, 0.5f, 1.015625f, 1e-6f},
        {EasingType::EaseInElastic, 0.5f, -0.015625f, 1e-6f},
        {EasingType::EaseInZeroOne, 0.001f, 1.0f, 0.0f},
        {EasingType::EaseOutZeroOne, 0.999f, 0.0f, 0.0f},
        {EasingType::EaseInOutZeroOne, 0.5f, 1.0f, 0.0f},
        {EasingType::EaseInOutZeroOne, 0.4999f, 0.0f, 0.0f},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(static_cast<int>(sample.type));
        EXPECT_NEAR(Eval(sample.t, sample.type), sample.expected, sample.tolerance);
    }
    // Within a shifted range the progress is mapped before the curve applies.
    EXPECT_EQ(Eval(3.0f, 2.0f, 4.0f, EasingType::EaseInQuad), 0.25f);
}

TEST(Easing, InOutCurvesAreSymmetricAboutTheMiddle) {
    // EaseInOutZeroOne is left out because it jumps from 0 to 1 at the middle and never takes the
    // value 0.5.
    const EasingType inOut[] = {
        EasingType::EaseInOutSin,     EasingType::EaseInOutQuad,  EasingType::EaseInOutCubic,
        EasingType::EaseInOutQuart,   EasingType::EaseInOutQuint, EasingType::EaseInOutExpo,
        EasingType::EaseInOutCirc,    EasingType::EaseInOutBack,  EasingType::EaseInOutBounce,
        EasingType::EaseInOutElastic,
    };
    for (EasingType type : inOut) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_NEAR(Eval(0.5f, type), 0.5f, 1e-5f);
        // Points below the middle are enough, since each is paired with 1 - x above it. For
        // EaseInOutQuad, 0.25 gives 0.125 and 0.75 gives 0.875, which add up to 1.
        for (float x : {0.1f, 0.2f, 0.3f, 0.45f}) {
            EXPECT_NEAR(Eval(x, type) + Eval(1.0f - x, type), 1.0f, 2e-5f);
        }
    }
}

TEST(Easing, InCurvesMirrorTheirOutCurves) {
    // In(x) = 1 - Out(1 - x) for every in/out pair of the table.
    for (int in = static_cast<int>(EasingType::EaseInSin);
         in <= static_cast<int>(EasingType::EaseInOutElastic); in += 3) {
        // The step of 3 and the in + 1 below rely on the enum listing each family as in, out,
        // in-out from EaseInSin on. A curve inserted among them would pair the wrong functions.
        // For the quad pair at 0.4, 0.16 equals 1 - 0.84.
        SCOPED_TRACE(in);
        for (float x : {0.15f, 0.4f, 0.7f}) {
            EXPECT_NEAR(Eval(x, static_cast<EasingType>(in)),
                        1.0f - Eval(1.0f - x, static_cast<EasingType>(in + 1)), 2e-5f);
        }
    }
}

TEST(Easing, UnknownCurveNumberLogsAndAnswersNone) {
    engine::LogCapture capture;
    // Progress lies inside the range, so the answer depends on the curve number and not on an
    // edge. An unknown number gives no value at all, which a caller can tell from a real 0.
    EXPECT_FALSE(Easing::Evaluate(0.5f, static_cast<EasingType>(34)).has_value());
    EXPECT_FALSE(Easing::Evaluate(0.5f, static_cast<EasingType>(-1)).has_value());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "'type'"), 2);
    EXPECT_TRUE(capture.Contains("34"));
}

TEST(ColorLerp, ClampsProgressToTheRange) {
    const engine::Color black = engine::Color::Black();
    const engine::Color white = engine::Color::White();
    const engine::Color over = ColorLerp::Lerp(black, white, 1.5f);
    const engine::Color under = ColorLerp::Lerp(black, white, -1.0f);
    // Each channel moves a quarter of the way to white: red and alpha go from 0 to 0.25, while
    // green is 1 at both ends and stays there. Alpha is interpolated like the colours.
    const engine::Color mid = ColorLerp::Lerp(engine::Color(0.0f, 1.0f, 0.0f, 0.0f), white, 0.25f);
    EXPECT_EQ(over.r, 1.0f);
    EXPECT_EQ(over.b, 1.0f);
    EXPECT_EQ(under.g, 0.0f);
    EXPECT_EQ(under.a, 1.0f);
    EXPECT_EQ(mid.r, 0.25f);
    EXPECT_EQ(mid.g, 1.0f);
    EXPECT_EQ(mid.a, 0.25f);
}

} // namespace
} // namespace Orrin::Game

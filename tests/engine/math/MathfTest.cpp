/*
 * Pins down the numeric behaviour of the float math helpers, mostly through tables of inputs and
 * exact expected values. Transcendental functions are compared with a double-precision reference,
 * and the other helpers with hand-worked results for clamping, wrapping, rounding and tolerance.
 * The smoothing tests instead simulate frames, feeding position and velocity from one call into
 * the next, and check bounds and convergence. Exact equality is deliberate in the tables: a change
 * that alters the last bit of a result should show up.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Mathf;

TEST(Mathf, TranscendentalsAreComputedInDoubleAndRoundedOnce) {
    struct Case {
        const char* name;
        // Both members are plain function pointers, so the lambdas in the table can't capture
        // anything.
        float (*ours)(float);
        double (*reference)(double);
        std::vector<float> inputs;
    };
    // 1.5707964f is the float just above pi/2, so Tan gives a large negative number there, not
    // infinity.
    const std::vector<float> angles = {-999.0f, -123.5f,    -3.0f,      -0.5f,  0.0f,
                                       0.1f,    0.7853982f, 1.5707964f, 100.25f};
    const std::vector<float> unit = {-1.0f, -0.999f, -0.5f, 0.0f, 0.1f, 0.7071068f, 0.999f, 1.0f};
    // Square root and logarithms share these inputs, which must stay above zero to keep the
    // results finite.
    const std::vector<float> positive = {1e-20f, 0.001f, 0.1f, 1.0f, 2.0f, 10.0f, 123.456f, 3e30f};
    const Case cases[] = {
        {"Sin", Mathf::Sin, [](double v) { return std::sin(v); }, angles},
        {"Cos", Mathf::Cos, [](double v) { return std::cos(v); }, angles},
        {"Tan", Mathf::Tan, [](double v) { return std::tan(v); }, angles},
        {"Atan", Mathf::Atan, [](double v) { return std::atan(v); }, angles},
        {"Asin", Mathf::Asin, [](double v) { return std::asin(v); }, unit},
        {"Acos", Mathf::Acos, [](double v) { return std::acos(v); }, unit},
        {"Exp",
         Mathf::Exp,
         [](double v) { return std::exp(v); },
         {-80.0f, -1.0f, 0.0f, 0.5f, 1.0f, 20.0f, 80.0f}},
        {"Sqrt", Mathf::Sqrt, [](double v) { return std::sqrt(v); }, positive},
        {"Log", Mathf::Log, [](double v) { return std::log(v); }, positive},
        {"Log10", Mathf::Log10, [](double v) { return std::log10(v); }, positive},
        {"Pow(1.5, x)",
         [](float v) { return Mathf::Pow(1.5f, v); },
         [](double v) { return std::pow(1.5, v); },
         {-20.0f, -0.5f, 0.0f, 0.33f, 3.0f, 50.0f}},
        {"Atan2(y, -0.75)", [](float v) { return Mathf::Atan2(v, -0.75f); },
         [](double v) { return std::atan2(v, -0.75); }, angles},
    };
    for (const Case& c : cases) {
        for (float input : c.inputs) {
            // The input is widened exactly, the function runs in double, and the result is rounded
            // to float once. Calling the float overloads of the standard functions instead could
            // differ in the last bit and fail the exact comparison.
            float expected = static_cast<float>(c.reference(static_cast<double>(input)));
            EXPECT_EQ(c.ours(input), expected) << c.name << "(" << input << ")";
        }
    }
}

TEST(Mathf, ConstantsMatchTheirFloatValues) {
    EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_EQ(Mathf::PI, 3.1415927f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Epsilon is the smallest positive float, a subnormal, so half of it rounds to zero. This also
    // depends on subnormals not being flushed.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(Mathf, InterpolationAndWrappingHelpers) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // Some of the less obvious rows: PingPong(4, 3) is on its way back from 3 and gives 2, and at
    // 7 a full lap of 6 has passed, leaving 1. SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625. DeltaAngle(0, -180) answers +180, so a half turn has one fixed sign. LerpAngle goes
    // from 350 by half of +20 and gives 360, not wrapped to 0.
    const Case cases[] = {
        {"Lerp clamps t", Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f},
        {"Lerp clamps negative t", Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f},
        {"LerpUnclamped extrapolates", Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f},
        {"InverseLerp middle", Mathf::InverseLerp(2.0f, 6.0f, 3.0f), 0.25f},
        {"InverseLerp clamps", Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f},
        {"InverseLerp equal ends", Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f},
        {"Repeat positive", Mathf::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"PingPong rising", Mathf::PingPong(1.5f, 3.0f), 1.5f},
        {"PingPong falling", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong second lap", Mathf::PingPong(7.0f, 3.0f), 1.0f},
        {"MoveTowards partial", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards down", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"MoveTowards lands", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"SmoothStep quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothStep half", Mathf::SmoothStep(2.0f, 4.0f, 0.5f), 3.0f},
        {"SmoothStep clamps", Mathf::SmoothStep(2.0f, 4.0f, 3.0f), 4.0f},
        {"DeltaAngle through 360", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, -180.0f), 180.0f},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0.0f, 730.0f), 10.0f},
        {"LerpAngle shorter way", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowardsAngle", Mathf::MoveTowardsAngle(350.0f, 20.0f, 10.0f), 360.0f},
        {"Clamp01 below", Mathf::Clamp01(-1.0f), 0.0f},
        {"Clamp above", Mathf::Clamp(5.0f, 1.0f, 3.0f), 3.0f},
        {"Sign of zero", Mathf::Sign(0.0f), 1.0f},
        {"Sign of negative zero", Mathf::Sign(-0.0f), 1.0f},
        {"Sign of negative", Mathf::Sign(-2.0f), -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

TEST(Mathf, RoundingRoundsHalvesToEven) {
    struct Case {
        float value;
        float round;
        int roundToInt;
        int floorToInt;
        int ceilToInt;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. For -0.4 a result of -0.0
    // would also pass, as it compares equal to 0. 2147483520 is the largest float below 2^31 and
    // must convert exactly, while the next float, 2147483648, already saturates.
    const Case cases[] = {
        {2.5f, 2.0f, 2, 2, 3},
        {3.5f, 4.0f, 4, 3, 4},
        {-2.5f, -2.0f, -2, -3, -2},
        {0.5f, 0.0f, 0, 0, 1},
        {1.4999999f, 1.0f, 1, 1, 2},
        {-0.4f, 0.0f, 0, -1, 0},
        {-1.6f, -2.0f, -2, -2, -1},
        {7.0f, 7.0f, 7, 7, 7},
        {16777216.0f, 16777216.0f, 16777216, 16777216, 16777216},
        // Beyond int's range the conversions saturate; NaN gives 0 (an art description's size).
        {3.0e9f, 3.0e9f, INT_MAX, INT_MAX, INT_MAX},
        {-3.0e9f, -3.0e9f, INT_MIN, INT_MIN, INT_MIN},
        {2147483648.0f, 2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, -2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {2147483520.0f, 2147483520.0f, 2147483520, 2147483520, 2147483520},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), INT_MAX, INT_MAX,
         INT_MAX},
        {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), INT_MIN, INT_MIN,
         INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.roundToInt) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floorToInt) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceilToInt) << c.value;
    }
    // NaN can't be a table row: it compares unequal even to itself, so the check of Round would
    // fail whatever the result.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
    EXPECT_EQ(Mathf::FloorToInt(nan), 0);
    EXPECT_EQ(Mathf::CeilToInt(nan), 0);
}

TEST(Mathf, ApproximatelyUsesRelativeAndTinyAbsoluteTolerance) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with magnitude. At one million a gap of 0.5 passes and a gap of 2
    // doesn't, while at 1 a gap of 0.00001 is already too large.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Mathf::Approximately(1000000.0f, 1000002.0f));
    // Next to zero the relative part vanishes and a tiny absolute limit remains: 7 epsilons are
    // within it, 8 are not.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 7.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, Mathf::Epsilon * 8.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, IsNaNDetectsOnlyNaN) {
    EXPECT_TRUE(Mathf::IsNaN(std::nanf("")));
    EXPECT_FALSE(Mathf::IsNaN(Mathf::Infinity));
    EXPECT_FALSE(Mathf::IsNaN(0.0f));
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float current = 0.0f;
    float velocity = 0.0f;
    float previous = current;
    for (int frame = 0; frame < 300; ++frame) {
        // SmoothDamp updates velocity through the reference, so the same variable must be passed
        // on every frame. Infinity leaves the speed unlimited.
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // The position may neither move back nor pass the target on the way.
        EXPECT_GE(current, previous) << "frame " << frame;
        EXPECT_LE(current, 10.0f) << "frame " << frame;
        previous = current;
    }
    // 300 frames are five seconds, over sixteen times the 0.3 second smoothing time, so almost no
    // distance is left.
    EXPECT_NEAR(current, 10.0f, 0.001f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDelta) {
    float current = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.5f, 2.0f, 1.0f / 60.0f);
    }
    // One second at most 2 units per second.
    EXPECT_GT(current, 1.0f);
    EXPECT_LE(current, 2.0f);

    float held = current;
    // The velocity is copied because the call takes it by reference and may write to it.
    float heldVelocity = velocity;
    // With no time elapsed the position must come back unchanged, bit for bit.
    EXPECT_EQ(Mathf::SmoothDamp(held, 100.0f, heldVelocity, 0.5f, 2.0f, 0.0f), held);
}

TEST(Mathf, SmoothDampLargeStepLandsOnTarget) {
    float velocity = 0.0f;
    // The step of 10 seconds is a hundred times the smoothing time, which tests that one huge
    // frame neither overshoots nor diverges.
    float result = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 10.0f);
    EXPECT_LE(result, 1.0f);
    EXPECT_NEAR(result, 1.0f, 1e-3f);
}

} // namespace

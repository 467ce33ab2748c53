/*
 * Ticks a RouletteState by hand and checks its needle, direction and clock. The clock holds the
 * time inside the current two-second period, and each full period flips the direction. With
 * ping-pong the needle falls on the reversed pass; without it, it climbs from zero again. It moves
 * in steps of 0.0001 and ends at 0.9999, so values on the way back finish in a 9.
 */
#include "framework/samples/RouletteState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using KestrelFramework::Fw::RouletteState;

// A two-second roulette ticked through a list of steps, and where its needle ends. The steps are
// binary fractions, so the sums are exact.
struct TickCase {
    std::string name;
    bool pingPong;
    bool spin;
    std::vector<float> ticks;
    float needle;
    bool reversed;
    // Time inside the current period, not the total: 2.5 seconds leave 0.5.
    float elapsed;
};

class RouletteTicks : public testing::TestWithParam<TickCase> {};

TEST_P(RouletteTicks, LeavesTheNeedleWhereItsClockSays) {
    const TickCase& c = GetParam();
    RouletteState roulette(2.0f, c.pingPong);
    if (c.spin) {
        roulette.Spin(false);
    }
    for (float tick : c.ticks) {
        roulette.Tick(tick);
    }
    EXPECT_FLOAT_EQ(roulette.NeedleValue(), c.needle);
    EXPECT_EQ(roulette.Reversed(), c.reversed);
    EXPECT_FLOAT_EQ(roulette.Elapsed(), c.elapsed);
    EXPECT_EQ(roulette.Running(), c.spin);
}

std::vector<float> Frames(int count, float delta) {
    return std::vector<float>(static_cast<std::size_t>(count), delta);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouletteTicks,
    testing::Values(
        TickCase{"FirstFrameNearZero", true, true, {1.0f / 64.0f}, 0.0078f, false, 1.0f / 64.0f},
        TickCase{"OneSecondHalfway", true, true, Frames(4, 0.25f), 0.5f, false, 1.0f},
        TickCase{"TwoSecondsTopReversed", true, true, {1.0f, 1.0f}, 0.9999f, true, 0.0f},
        TickCase{"TwoSecondsOfFramesTopReversed", true, true, Frames(128, 1.0f / 64.0f), 0.9999f, true, 0.0f},
        TickCase{"TwoAndAHalfSecondsOnTheWayBack", true, true, {2.0f, 0.5f}, 0.7499f, true, 0.5f},
        TickCase{"FourSecondsZeroForward", true, true, Frames(8, 0.5f), 0.0f, false, 0.0f},
        TickCase{"OneFourSecondTickFlipsTwice", true, true, {4.0f}, 0.0f, false, 0.0f},
        TickCase{"OneFiveSecondTickFlipsTwice", true, true, {5.0f}, 0.5f, false, 1.0f},
        TickCase{"NeverSpunStaysAtZero", true, false, {1.0f, 3.0f}, 0.0f, false, 0.0f},
        TickCase{"WithoutPingPongTheFlipDoesNotShow", false, true, {3.0f}, 0.5f, true, 1.0f},
        TickCase{"WithoutPingPongTheTopIsZero", false, true, {2.0f}, 0.0f, true, 0.0f},
        // A stalled frame of thousands of periods is reduced at once, by the parity of its periods.
        TickCase{"LongStallOddPeriods", true, true, {4102.5f}, 0.7499f, true, 0.5f},
        TickCase{"LongStallEvenPeriods", true, true, {1.0e9f}, 0.0f, false, 0.0f},
        TickCase{"NegativeAndNonFiniteStepsIgnored",
                 true,
                 true,
                 {0.5f, -1.0f, std::nanf(""), INFINITY},
                 0.25f,
                 false,
                 0.5f}),
    [](const testing::TestParamInfo<TickCase>& info) { return info.param.name; });

TEST(RouletteState, StopFreezesTheNeedleAndSpinResumesOrRestarts) {
    RouletteState roulette(2.0f, true);
    EXPECT_FALSE(roulette.Running());
    roulette.Spin(false);
    roulette.Tick(2.5f);
    roulette.Stop();
    EXPECT_FALSE(roulette.Running());
    // Time ticked while stopped must not count, so the needle stays where 2.5 s had put it.
    roulette.Tick(0.75f);
    EXPECT_FLOAT_EQ(roulette.NeedleValue(), 0.7499f);

    roulette.Spin(false); // resumes on the way back
    // Now 1 s into the reversed pass: 0.9999 - 0.5 = 0.4999, which needs both the clock and the
    // direction kept across the stop.
    roulette.Tick(0.5f);
    EXPECT_TRUE(roulette.Reversed());
    EXPECT_FLOAT_EQ(roulette.NeedleValue(), 0.4999f);

    roulette.Spin(true); // from 0, forward
    EXPECT_TRUE(roulette.Running());
    EXPECT_FALSE(roulette.Reversed());
    EXPECT_EQ(roulette.Elapsed(), 0.0f);
    roulette.Tick(0.5f);
    EXPECT_FLOAT_EQ(roulette.NeedleValue(), 0.25f);
}

TEST(RouletteState, JustBelowAPeriodTheNeedleStaysOnItsLastStep) {
    // (2 - ulp) / 2 * 10000 rounds up to 10000 in float: the needle must not read 1 going up, nor
    // -0.0001 coming back.
    const float justBelow = std::nextafter(2.0f, 0.0f);
    // The step is held at 9999, which reads 0.9999 going up and 0.9999 - 0.9999 = 0 coming back.
    RouletteState up(2.0f, true);
    up.Spin(false);
    up.Tick(justBelow);
    EXPECT_FALSE(up.Reversed());
    EXPECT_FLOAT_EQ(up.NeedleValue(), 0.9999f);

    RouletteState down(2.0f, true);
    down.Spin(false);
    // A full period first turns the roulette round, so the next tick ends just short of the
    // bottom.
    down.Tick(2.0f);
    down.Tick(justBelow);
    EXPECT_TRUE(down.Reversed());
    EXPECT_EQ(down.NeedleValue(), 0.0f);
}

} // namespace

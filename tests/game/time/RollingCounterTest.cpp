/*
 * Checks a counter that rolls from its shown value to a target as Tick is fed time deltas,
 * reporting shown values to subscribers. The gap at the moment of SetTarget picks the mode: up to
 * 29 it moves one unit per Tick, from 30 it interpolates over one second. Complete jumps to the
 * target. Most tests record the reports through a subscription and compare the whole sequence.
 */
#include "game/time/RollingCounter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Orrin::Game {
namespace {

class RecordingCounter {
public:
    RecordingCounter() {
        // The callback keeps `this`, so a RecordingCounter must not be copied or moved while it is
        // subscribed.
        subscription_ =
            counter.SubscribeValueChanged([this](std::int32_t value) { reports.push_back(value); });
    }
    // Puts the counter at rest on `value` and forgets that report.
    void RestAt(std::int32_t value) {
        counter.SetTarget(value);
        counter.Complete();
        reports.clear();
    }

    RollingCounter counter;
    std::vector<std::int32_t> reports;

private:
    // Declared last, so it is destroyed first, while the counter and the report list still exist.
    engine::Subscription subscription_;
};

struct RollCase {
    const char* name;
    std::int32_t from;
    std::int32_t target;
    // One Tick call per entry. There can be more ticks than expected reports, because a counter at
    // rest stays silent.
    std::vector<float> ticks;
    std::vector<std::int32_t> expected;
};

class RollingCounterRoll : public testing::TestWithParam<RollCase> {};

TEST_P(RollingCounterRoll, ReportsEachShownValue) {
    const RollCase& c = GetParam();
    RecordingCounter rec;
    rec.RestAt(c.from);
    rec.counter.SetTarget(c.target);
    EXPECT_TRUE(rec.reports.empty()) << "SetTarget reports nothing";
    for (float tick : c.ticks) {
        rec.counter.Tick(tick);
    }
    EXPECT_EQ(rec.reports, c.expected);
}

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

// Interpolated values are truncated: from 100 to 70, a quarter second gives 92.5, shown as 92. In
// the widest case the largest int rounds to 2147483648 as a float, and half of that is the
// expected 1073741824.
INSTANTIATE_TEST_SUITE_P(
    Cases, RollingCounterRoll,
    testing::Values(
        // Small gaps tick one unit per call whatever the delta, and stop reporting at the target.
        RollCase{"SmallGapTicksByOne", 0, 10, std::vector<float>(11, 0.5f), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        RollCase{"GapOf29StepsDown", 100, 71, {0.0f, 1.0f, 0.25f}, {99, 98, 97}},
        RollCase{
            "LargeGapSpreadsOverOneSecond", 0, 100, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {25, 50, 75, 100}},
        RollCase{"GapOfMinus30Interpolates", 100, 70, {0.25f, 0.25f, 0.25f, 0.25f}, {92, 85, 77, 70}},
        RollCase{"ZeroDeltaRepeatsTheShownValue", 0, 100, {0.25f, 0.0f, 0.5f}, {25, 25, 75}},
        RollCase{"OvershootingDeltaLandsOnTheTarget", 0, 1000, {0.75f, 5.0f}, {750, 1000}},
        RollCase{"NegativeTargetFloorsAtZero", 3, -5, {1.0f, 1.0f, 1.0f, 1.0f}, {2, 1, 0}},
        RollCase{"TargetEqualToShownStaysAtRest", 42, 42, {0.5f, 0.5f}, {}},
        // A value no int can hold becomes the smallest int rather than undefined behaviour.
        RollCase{"UnrepresentableStepBecomesTheSmallestInt", 0, 100, {-Inf}, {IntMin}},
        RollCase{"WidestGapInterpolatesWithoutOverflow",
                 0,
                 std::numeric_limits<std::int32_t>::max(),
                 {0.5f},
                 {1073741824}}),
    [](const testing::TestParamInfo<RollCase>& info) { return std::string(info.param.name); });

TEST(RollingCounter, CompleteReportsTheTargetOnceAndLeavesNothingToRoll) {
    RecordingCounter rec;
    rec.counter.SetTarget(50);
    rec.counter.Complete();
    EXPECT_EQ(rec.reports, (std::vector<std::int32_t>{50}));
    EXPECT_EQ(rec.counter.Value(), 50);
    // A tick after Complete has nothing left to roll and adds no report, unlike a zero-delta tick
    // in mid-roll, which repeats the shown value.
    rec.counter.Tick(0.5f);
    EXPECT_EQ(rec.reports.size(), 1u);
    rec.counter.Complete(); // already shown: reported again all the same
    EXPECT_EQ(rec.reports, (std::vector<std::int32_t>{50, 50}));
}

TEST(RollingCounter, ANewTargetMidRollStartsFromTheShownValueWithItsOwnGap) {
    RecordingCounter rec;
    rec.counter.SetTarget(100);
    rec.counter.Tick(0.5f);    // 50
    rec.counter.SetTarget(60); // gap 10 from 50: stepwise now
    rec.counter.Tick(0.5f);
    rec.counter.Tick(0.5f);
    EXPECT_EQ(rec.reports, (std::vector<std::int32_t>{50, 51, 52}));
    // Half a second into the new roll gives 52 - 26 = 26. Progress carried over from the first
    // roll would already have put the counter at 0.
    rec.counter.SetTarget(0); // gap -52 from 52, progress starts again
    rec.counter.Tick(0.5f);
    EXPECT_EQ(rec.reports.back(), 26);
}

TEST(RollingCounter, SubscribersAreCalledInSubscriptionOrderUntilUnsubscribed) {
    RollingCounter counter;
    std::vector<std::string> calls;
    engine::Subscription first = counter.SubscribeValueChanged(
        [&calls](std::int32_t value) { calls.push_back("first " + std::to_string(value)); });
    engine::Subscription second = counter.SubscribeValueChanged(
        [&calls](std::int32_t value) { calls.push_back("second " + std::to_string(value)); });
    counter.SetTarget(2);
    counter.Tick(0.1f);
    // Disposed between two ticks, so the first subscriber hears 1 but not 2, while the second
    // keeps its place and hears both.
    first.Dispose();
    counter.Tick(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "second 2"}));
}

} // namespace
} // namespace Orrin::Game

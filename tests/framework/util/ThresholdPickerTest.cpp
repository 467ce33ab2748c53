#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/util/ThresholdPicker.h"

namespace {

using KestrelFramework::Fw::ThresholdPicker;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct PickCase {
    std::string name;
    std::vector<std::int32_t> weights;
    float value;
    int expected;
};

class ThresholdPickerPick : public testing::TestWithParam<PickCase> {};

TEST_P(ThresholdPickerPick, PicksTheFirstIndexWhoseRunningSumExceedsTheTarget) {
    const PickCase& c = GetParam();
    EXPECT_EQ(ThresholdPicker::Pick(c.weights, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThresholdPickerPick,
    testing::Values(PickCase{"Zero", {5, 3, 2}, 0.0f, 0}, PickCase{"JustBelowHalf", {5, 3, 2}, 0.49f, 0},
                    PickCase{"Half", {5, 3, 2}, 0.5f, 1},
                    // floor(7.9) = 7 is below the running sum 8.
                    PickCase{"JustBelowEightTenths", {5, 3, 2}, 0.79f, 1},
                    PickCase{"EightTenths", {5, 3, 2}, 0.8f, 2}, PickCase{"NearOne", {5, 3, 2}, 0.99f, 2},
                    // The target equals the total and nothing exceeds it.
                    PickCase{"One", {5, 3, 2}, 1.0f, -1},
                    PickCase{"NegativeTargetPicksTheFirst", {5, 3, 2}, -0.1f, 0},
                    // Infinity becomes the smallest integer, which the first running sum exceeds.
                    PickCase{"PositiveInfinity", {5, 3, 2}, kInf, 0},
                    PickCase{"LargeFiniteSaturatesToTheLargest", {5, 3, 2}, 1e30f, -1},
                    PickCase{"NaN", {5, 3, 2}, kNaN, -1},
                    PickCase{"ZeroTotalTimesInfinityIsNaN", {0, 0}, kInf, -1},
                    PickCase{"Empty", {}, 0.5f, -1}, PickCase{"AllZero", {0, 0, 0}, 0.0f, -1},
                    PickCase{"LeadingZeroIsSkipped", {0, 4}, 0.0f, 1},
                    // The total 2 + 2 * kMax wraps to 0, so the target is 0 and the first weight exceeds
                    // it; a wide sum would have picked the last index.
                    PickCase{"WrappingTotal", {2, kMax, kMax}, 0.99f, 0},
                    // -100 + kMin wraps to kMax - 99, above the target of about 2^30 from the wrapped
                    // total; wide sums would have picked the first index.
                    PickCase{"WrappingRunningSum", {-100, kMin}, 0.5f, 1}),
    [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

TEST(ThresholdPicker, ZeroWeightsAreNeverPickedForValuesFromZeroUpToOne) {
    std::vector<std::int32_t> weights{0, 5, 0, 3, 0};
    std::vector<int> counts(weights.size(), 0);
    for (int step = 0; step < 1000; ++step) {
        int index = ThresholdPicker::Pick(weights, static_cast<float>(step) / 1000.0f);
        ASSERT_GE(index, 0) << "value " << step << "/1000";
        ++counts[static_cast<std::size_t>(index)];
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 625, 0, 375, 0}));
}

TEST(ThresholdPicker, FloorToInt32SaturatesAndMapsPositiveInfinityToTheSmallest) {
    EXPECT_EQ(ThresholdPicker::FloorToInt32(kInf), kMin);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(-kInf), kMin);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(3e9f), kMax);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(-3e9f), kMin);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(2147483648.0f), kMax);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(-2147483648.0f), kMin);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(-0.5f), -1);
    EXPECT_EQ(ThresholdPicker::FloorToInt32(7.9f), 7);
}

} // namespace

/*
 * Checks how the controller picks a segment from a needle value, runs its roulette over frame
 * steps, and writes a multiplier as text. The bonus tables are there as soon as the component is,
 * so a segment can be picked without a frame. The roulette is made by the first step, and a test
 * must step before it uses it. Rewards are observed through the captured log lines.
 */
#include "framework/samples/SampleClearController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using KestrelFramework::Fw::SampleClearController;

class SampleClearControllerTest : public enginetest::EngineFixture {
protected:
    // No frame is stepped here, so Roulette() is still null on the controller returned.
    SampleClearController& Make() {
        return engine::SceneObject::Create("Clear").AddComponent<SampleClearController>();
    }
};

// The roulette's segments by needle step q (needle value q * 0.0001), at every boundary: seven equal
// weights give segment floor(7 * value), and the label shows that segment's multiplier.
struct SegmentCase {
    int q;
    int segment;
    const char* label;
};

class SampleClearSegments : public SampleClearControllerTest,
                            public testing::WithParamInterface<SegmentCase> {};

TEST_P(SampleClearSegments, TheWeightedPickGivesTheSegmentUnderTheNeedle) {
    const SegmentCase& c = GetParam();
    SampleClearController& controller = Make();
    const int segment = controller.SegmentAt(static_cast<float>(c.q) * 0.0001f);
    // The index is checked as well as the label because the multipliers mirror around the middle:
    // segments 0 and 6 both show 1.5.
    EXPECT_EQ(segment, c.segment);
    // Stops the test before the lookup below, where a -1 for no pick would turn into a huge index.
    ASSERT_GE(segment, 0);
    EXPECT_EQ(SampleClearController::FormatRate(controller.BonusRates()[static_cast<std::size_t>(segment)]),
              c.label);
}

// The boundaries lie at multiples of 1/7. Step 1428 gives 7 * 0.1428 = 0.9996, still segment 0,
// and step 1429 gives 1.0003, segment 1. The list ends at 9999, the needle's last step.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, SampleClearSegments,
    testing::Values(SegmentCase{0, 0, "1.5"}, SegmentCase{1428, 0, "1.5"}, SegmentCase{1429, 1, "2"},
                    SegmentCase{2857, 1, "2"}, SegmentCase{2858, 2, "2.5"}, SegmentCase{4285, 2, "2.5"},
                    SegmentCase{4286, 3, "3"}, SegmentCase{5000, 3, "3"}, SegmentCase{5714, 3, "3"},
                    SegmentCase{5715, 4, "2.5"}, SegmentCase{7142, 4, "2.5"}, SegmentCase{7143, 5, "2"},
                    SegmentCase{8571, 5, "2"}, SegmentCase{8572, 6, "1.5"}, SegmentCase{9999, 6, "1.5"}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return "q" + std::to_string(info.param.q); });

TEST_F(SampleClearControllerTest, TheTablesAreFilledAtCreationAndTheRouletteMadeAtStart) {
    SampleClearController& controller = Make();
    EXPECT_EQ(controller.BonusRates(), (std::vector<float>{1.5f, 2.0f, 2.5f, 3.0f, 2.5f, 2.0f, 1.5f}));
    EXPECT_EQ(controller.BonusWeights(), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(controller.Roulette(), nullptr);
    EXPECT_EQ(controller.SegmentAt(1.0f), -1); // past the last segment: no pick

    engine::LogCapture capture;
    Step(0.25f);
    ASSERT_NE(controller.Roulette(), nullptr);
    EXPECT_EQ(controller.Roulette()->Period(), 2.0f);
    EXPECT_TRUE(controller.Roulette()->PingPong());
    EXPECT_TRUE(controller.Roulette()->Running());
    // Started and ticked in the same frame; without a meter and a label it says so and runs on.
    EXPECT_FLOAT_EQ(controller.Roulette()->NeedleValue(), 0.125f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no meter"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no bonus label"), 1u);
    // Each frame adds 0.25 / 2 = 0.125 to the needle, so it reads 0.25 after this one.
    Step(0.25f);
    EXPECT_FLOAT_EQ(controller.Roulette()->NeedleValue(), 0.25f);
}

TEST_F(SampleClearControllerTest, TheRewardsOnlyWriteTheirLinesAndStopFreezesTheNeedle) {
    SampleClearController& controller = Make();
    // Makes the roulette and brings the needle to 0.25. The capture opens afterwards, so the first
    // frame's warnings about the missing meter and label stay out of the entry count below.
    Step(0.5f);
    engine::LogCapture capture;
    controller.GetReward();
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, SampleClearController::kRewardLine), 1u);
    EXPECT_TRUE(controller.Roulette()->Running()); // the plain reward leaves the roulette alone

    // Stopping twice writes the bonus line twice, since a stopped roulette does not block the
    // reward. With the plain reward that makes three entries in all.
    controller.StopRoulette();
    controller.StopRoulette();
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, SampleClearController::kBonusRewardLine), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug, SampleClearController::kRewardLine), 1u);
    EXPECT_EQ(capture.Entries().size(), 3u);
    EXPECT_FALSE(controller.Roulette()->Running());
    // A running needle would reach 0.5 in this step; 0.25 shows that it is frozen.
    Step(0.5f);
    EXPECT_FLOAT_EQ(controller.Roulette()->NeedleValue(), 0.25f);
}

TEST(SampleClearControllerFormat, MultipliersShowInShortestForm) {
    EXPECT_EQ(SampleClearController::FormatRate(1.5f), "1.5");
    EXPECT_EQ(SampleClearController::FormatRate(2.0f), "2");
    EXPECT_EQ(SampleClearController::FormatRate(2.5f), "2.5");
    EXPECT_EQ(SampleClearController::FormatRate(3.0f), "3");
    EXPECT_EQ(SampleClearController::FormatRate(1.25f), "1.25");
    EXPECT_EQ(SampleClearController::FormatRate(0.1f), "0.1"); // the float's shortest text, not 0.100000001
}

} // namespace

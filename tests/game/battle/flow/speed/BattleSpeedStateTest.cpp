/*
 * Checks the speed state without a view or presenter: an index into the table of battle speeds,
 * and a stream that carries the speed at that index. NextSpeed steps the index and wraps at the
 * end, while SetSpeedIndex clamps what it is given. Dispose completes the stream but leaves the
 * index working.
 */
#include "game/battle/flow/speed/BattleSpeedState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

TEST(BattleSpeedState, StartsAtTheFirstSpeedAndCyclesBackToItAfterTheLast) {
    BattleSpeedState state;
    EXPECT_EQ(state.SpeedIndex(), 0);
    EXPECT_EQ(state.Speed().Value(), 1.0f);
    std::vector<int> indices;
    std::vector<float> speeds;
    for (int click = 0; click < 3; ++click) {
        // NextSpeed answers the index after the step, so the first call gives 1, and the speed
        // read next already belongs to it.
        indices.push_back(state.NextSpeed());
        speeds.push_back(state.Speed().Value());
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(speeds, (std::vector<float>{1.25f, 1.5f, 1.0f}));
    EXPECT_EQ(state.SpeedIndex(), 0);
}

struct IndexCase {
    int requested;
    int index;
};

class BattleSpeedIndex : public testing::TestWithParam<IndexCase> {};

TEST_P(BattleSpeedIndex, IsClampedIntoTheTable) {
    BattleSpeedState state;
    state.SetSpeedIndex(GetParam().requested);
    EXPECT_EQ(state.SpeedIndex(), GetParam().index);
    // The expected speed is looked up with the clamped index: a request for 5 must give the speed
    // at index 2, and -1 the one at index 0.
    EXPECT_EQ(state.Speed().Value(), BattleSpeeds[GetParam().index]);
}

INSTANTIATE_TEST_SUITE_P(Indices, BattleSpeedIndex,
                         testing::Values(IndexCase{-1, 0}, IndexCase{0, 0}, IndexCase{1, 1}, IndexCase{2, 2},
                                         IndexCase{5, 2}));

TEST(BattleSpeedState, DisposeCompletesSpeedOnceAndLaterChangesAreSilent) {
    BattleSpeedState state;
    int completed = 0;
    std::vector<float> heard;
    engine::Subscription subscription =
        state.Speed().Subscribe([&](float speed) { heard.push_back(speed); }, [&] { ++completed; });
    state.Dispose();
    state.Dispose();
    EXPECT_EQ(completed, 1);
    // The index still moves after Dispose. Only the stream is silent, so the one value heard is
    // the 1.0 delivered on subscribing.
    EXPECT_EQ(state.NextSpeed(), 1);
    EXPECT_EQ(heard, std::vector<float>{1.0f});
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

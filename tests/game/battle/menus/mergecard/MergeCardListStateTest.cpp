/*
 * Runs short scripts against the list state and checks what a subscriber to its mode can read at
 * the moment it is told. Heard writes down the mode together with the ids stored just then, so ids
 * that were stored after the mode changed would appear as the old ones in the transcript.
 */
#include "game/battle/menus/mergecard/MergeCardListState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// What the flow and the list read when they hear a mode: the mode and the ids stored with it.
std::vector<std::string> Heard(MergeCardListState& state, void (*script)(MergeCardListState&)) {
    std::vector<std::string> heard;
    // Subscribing delivers the current mode at once, which gives each transcript its leading "Hide
    // []" before the script runs.
    engine::Subscription sub = state.Mode().Subscribe([&](MergeCardListMode m) {
        heard.push_back(fmt::format("{} [{}]", MergeCardListModeNames[static_cast<int>(m)],
                                    fmt::join(state.CardIds(), ",")));
    });
    script(state);
    return heard;
}

TEST(MergeCardListState, TheIdsAreInPlaceWhenEachModeIsHeard) {
    MergeCardListState state;
    EXPECT_EQ(Heard(state,
                    [](MergeCardListState& s) {
                        s.Show({3, 3, 3, 7});
                        s.Hide({4, 3, 7});
                    }),
              (std::vector<std::string>{"Hide []", "Show [3,3,3,7]", "Hide [4,3,7]"}));
    EXPECT_EQ(state.CardIds(), (std::vector<int>{4, 3, 7}));
}

TEST(MergeCardListState, AShowWhileOpenStoresTheIdsSilently) {
    MergeCardListState state;
    EXPECT_EQ(Heard(state,
                    [](MergeCardListState& s) {
                        s.Show({1, 2});
                        // The mode is already Show, so nobody is told, yet the stored ids go from
                        // 1,2 to 5.
                        s.Show({5});
                    }),
              (std::vector<std::string>{"Hide []", "Show [1,2]"}));
    EXPECT_EQ(state.CardIds(), (std::vector<int>{5}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

/*
 * Checks that a sort index holder gives a new subscriber its current value, repeats every write
 * and falls silent once disposed.
 */
#include "game/battle/menus/readcard/ReadCardState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Subscription.h"

namespace {

using Orrin::Game::Quillon::Battle::ReadCardState;

TEST(ReadCardState, EverySortTellsTheIndexAgainEvenWhenItIsUnchanged) {
    ReadCardState state(12, 2, 3);
    EXPECT_EQ(state.CardId(), 12);
    EXPECT_EQ(state.Level(), 2);
    std::vector<int> heard;
    engine::Subscription subscription =
        state.SortIndex().Subscribe([&heard](int index) { heard.push_back(index); });
    state.SetSortIndex(3);
    state.SetSortIndex(0);
    EXPECT_EQ(heard, (std::vector<int>{3, 3, 0})) << "the current index at once, then each write";

    // The second Dispose must do no harm, and the write after it must not reach the subscriber.
    state.Dispose();
    state.Dispose();
    state.SetSortIndex(1);
    EXPECT_EQ(heard.size(), 3u) << "nothing after Dispose";
}

} // namespace

/*
 * Checks that SortState starts ascending, flips with a toggle, tells its subscribers and shares
 * nothing between instances.
 */
#include "game/battle/menus/cardsort/SortState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

TEST(SortState, StartsAscendingAndEachToggleFlipsTheOrder) {
    SortState state;
    std::vector<SortOrder> heard;
    // Subscribing delivers the current order at once, which is why two toggles leave three entries
    // in the list, the first being the starting Ascending.
    engine::Subscription sub = state.Order().Subscribe([&](SortOrder o) { heard.push_back(o); });
    state.Toggle();
    EXPECT_EQ(state.GetOrder(), SortOrder::Descending);
    state.Toggle();
    EXPECT_EQ(state.GetOrder(), SortOrder::Ascending);
    EXPECT_EQ(heard,
              (std::vector<SortOrder>{SortOrder::Ascending, SortOrder::Descending, SortOrder::Ascending}));
}

// Each window's scope has its own state, so one window's order never moves another's.
TEST(SortState, TwoWindowsKeepTheirOwnOrder) {
    SortState carryOver;
    SortState deckList;
    // Toggling one instance and reading both would expose an order kept in shared static data.
    carryOver.Toggle();
    EXPECT_EQ(carryOver.GetOrder(), SortOrder::Descending);
    EXPECT_EQ(deckList.GetOrder(), SortOrder::Ascending);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

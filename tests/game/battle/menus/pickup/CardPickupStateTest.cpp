/*
 * Exercises the pickup state on its own, with no canvas. Show stores an offer and raises the mode,
 * Pick turns a cell index into a reported card, and subscribers collect what they hear in local
 * variables so that order and count can both be checked. Indexes that fall outside the offer run
 * as a parameterised suite, where each must end in one logged error and no pick.
 */
#include "game/battle/menus/pickup/CardPickupState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using Picked = CardPickupState::PickedCard;

TEST(CardPickupState, ShowStoresTheOfferBeforeOpeningAndOpensOnce) {
    CardPickupState state;
    std::vector<std::vector<int>> offersHeardOnShow;
    engine::Subscription sub = std::as_const(state).Mode().Subscribe([&](CardPickupMode m) {
        if (m == CardPickupMode::Show) {
            // Reading the offer inside the mode callback proves it was stored before the mode
            // changed. The second Show replaces the ids but the mode is Show already, so nothing
            // more is recorded.
            offersHeardOnShow.push_back(state.OfferedCardIds());
        }
    });
    state.Show({4, 11, 2});
    state.Show({5, 6, 7});
    EXPECT_EQ(offersHeardOnShow, (std::vector<std::vector<int>>{{4, 11, 2}}));
    EXPECT_EQ(state.OfferedCardIds(), (std::vector<int>{5, 6, 7}));
}

TEST(CardPickupState, PickReportsTheCardIdOfTheCellWithItsPlace) {
    CardPickupState state;
    std::vector<Picked> picks;
    engine::Subscription sub = state.Picked().Subscribe([&](Picked p) { picks.push_back(p); });
    state.Show({4, 11, 2});
    state.Pick(1, {120.0f, -40.0f, 0.0f}, {1.5f, 1.5f, 1.5f});
    EXPECT_EQ(picks, (std::vector<Picked>{{11, {120.0f, -40.0f, 0.0f}, {1.5f, 1.5f, 1.5f}}}));
    // Picking leaves the popup to close itself.
    EXPECT_EQ(state.Mode().Value(), CardPickupMode::Show);
}

struct StrayPickCase {
    const char* name;
    std::vector<int> offer;
    int index;
};
// GoogleTest finds this overload by argument type and prints the case's name on a failure.
void PrintTo(const StrayPickCase& c, std::ostream* os) {
    *os << c.name;
}

class CardPickupStateStrayPick : public testing::TestWithParam<StrayPickCase> {};

TEST_P(CardPickupStateStrayPick, LogsAndPicksNothing) {
    const StrayPickCase& c = GetParam();
    CardPickupState state;
    state.Show(c.offer);
    int picks = 0;
    engine::Subscription sub = state.Picked().Subscribe([&](Picked) { ++picks; });
    // Capturing starts after Show, so the count covers Pick alone.
    engine::LogCapture capture;
    state.Pick(c.index, {}, engine::Vector3::One());
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "CardPickupState.Pick"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardPickupStateStrayPick,
                         testing::Values(StrayPickCase{"Negative", {4, 11, 2}, -1},
                                         StrayPickCase{"PastTheEnd", {4, 11, 2}, 3},
                                         StrayPickCase{"NothingOffered", {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle

/*
 * Checks the background state alone, with the test playing the view's part: scroll requests are
 * ignored while one runs, whereas background ids are all passed on.
 */
#include "game/battle/units/background/BattleBgState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

TEST(BattleBgState, AScrollRunsUntilStoppedAndARequestMeanwhileDoesNotRestartIt) {
    BattleBgState state;
    std::vector<BgScrollStatus> seen;
    // Subscribing delivers the current value at once, which is why the expected list opens with
    // Stopped.
    engine::Subscription sub = state.ScrollStatus().Subscribe([&](BgScrollStatus s) { seen.push_back(s); });
    state.StartScroll();
    state.StartScroll();
    state.ScrollStatus().SetValue(BgScrollStatus::Stopped); // the view's scroll has ended
    state.StartScroll();
    // Five values would mean that the second StartScroll had been sent as well.
    EXPECT_EQ(seen, (std::vector<BgScrollStatus>{BgScrollStatus::Stopped, BgScrollStatus::Scrolling,
                                                 BgScrollStatus::Stopped, BgScrollStatus::Scrolling}));
}

TEST(BattleBgState, ChangeBgSendsEveryIdInOrder) {
    BattleBgState state;
    std::vector<int> ids;
    engine::Subscription sub = state.BgIdChanged().Subscribe([&](int id) { ids.push_back(id); });
    state.ChangeBg(3);
    state.ChangeBg(3);
    state.ChangeBg(1);
    // The repeated 3 arrives twice: equal ids are not merged.
    EXPECT_EQ(ids, (std::vector<int>{3, 3, 1}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

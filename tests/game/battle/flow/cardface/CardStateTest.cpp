/*
 * Checks the flags, ids, root scale and destroy stream that CardState holds for one card. A fresh
 * state starts from known defaults, its observers then receive flag changes and destroy requests,
 * and Dispose ends all of those streams together. After that point neither flag writes nor
 * requests reach a subscriber.
 */
#include "game/battle/flow/cardface/CardState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

TEST(CardState, StartsWithItsIdsUnitScaleAndEveryMarkOff) {
    CardState state(305, 2);
    EXPECT_EQ(state.CardId(), 305);
    EXPECT_EQ(state.Index(), 2);
    EXPECT_EQ(state.RootScale(), engine::Vector3::One());
    EXPECT_FALSE(state.Focus().Value());
    EXPECT_FALSE(state.SellingPriceVisible().Value());
    EXPECT_FALSE(state.KeepVisible().Value());
}

TEST(CardState, DisposeCompletesTheFlagsAndTheStreamOnceAndSilencesLaterRequests) {
    CardState state(101, 0);
    int completed = 0;
    int requests = 0;
    std::vector<bool> focus;
    engine::Subscription focusSub =
        state.Focus().Subscribe([&](bool v) { focus.push_back(v); }, [&] { ++completed; });
    engine::Subscription keepSub = state.KeepVisible().Subscribe([](bool) {}, [&] { ++completed; });
    engine::Subscription priceSub = state.SellingPriceVisible().Subscribe([](bool) {}, [&] { ++completed; });
    engine::Subscription destroySub =
        state.DestroyRequested().Subscribe([&](engine::Unit) { ++requests; }, [&] { ++completed; });

    state.Focus().SetValue(true);
    state.RequestDestroy();
    // Subscribe hands over the current value at once, so the initial false comes before the true
    // set above.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(requests, 1);

    state.Dispose();
    // The second call must complete nothing again: the total stays at 4, three flags plus the
    // destroy stream.
    state.Dispose();
    EXPECT_EQ(completed, 4);
    EXPECT_TRUE(state.IsDisposed());
    state.RequestDestroy();
    state.Focus().SetValue(false);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(focus.size(), 2u);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

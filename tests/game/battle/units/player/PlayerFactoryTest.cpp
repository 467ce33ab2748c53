/*
 * Checks that creating players shares one template load and keeps each caller's outcome apart. The
 * fixture registers a loader that counts its runs and can throw once, then opens the battle scope.
 * A test calls Create, steps one frame so that the load can finish, and reads the returned tasks,
 * the load count and the player views under the locator. Calls made before that step meet a load
 * still running, and calls after it find the template ready.
 */
#include "game/battle/units/player/PlayerFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"

#include "PlayerTestSupport.h"

namespace playertest {
namespace {

// The player template's address counts its loads and can be told to fail the next one. Loads take
// one frame.
class PlayerFactoryTest : public PlayerFixture {
protected:
    PlayerFactoryTest() {
        engine::Assets::RegisterCode(std::string(PlayerTemplate::Address), "template", [this] {
            ++loads;
            if (failNext) {
                // Cleared before the throw, so one setting fails one load and a retry gets a good
                // template.
                failNext = false;
                throw std::runtime_error("the player template is broken");
            }
            return std::make_shared<engine::ObjectTemplate>(&PlayerTemplate::Build);
        });
        OpenBattleScope(false);
    }

    // Counts direct children that carry a PlayerView and skips anything else placed under the
    // locator.
    int PlayersUnderTheLocator() const {
        int count = 0;
        engine::SceneObject& locator = PlayerLocator().GetSceneObject();
        for (std::size_t i = 0; i < locator.ChildCount(); ++i) {
            count += locator.Child(i).GetComponent<PlayerView>() != nullptr ? 1 : 0;
        }
        return count;
    }

    int loads = 0;
    bool failNext = false;
};

TEST_F(PlayerFactoryTest, CreatesShareOneLoadAndEachAnswersAFreshState) {
    auto first = Create();
    auto second = Create();
    EXPECT_FALSE(first.IsDone());
    Step(kFrame64);
    ASSERT_TRUE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(loads, 1);
    const std::shared_ptr<PlayerState> state = first.Result();
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state, second.Result());
    EXPECT_EQ(state->Status().Value(), PlayerLifeStatus::Battle);
    EXPECT_EQ(state->MaxHp().Value(), 0.0f);
    EXPECT_EQ(PlayersUnderTheLocator(), 2);

    // Loaded once: a later Create answers at once.
    auto third = Create();
    // No frame was stepped since this Create, so the result can't come from a second load.
    ASSERT_TRUE(third.IsDone());
    EXPECT_FALSE(third.IsFaulted());
    EXPECT_EQ(loads, 1);
}

TEST_F(PlayerFactoryTest, AFailedLoadFailsItsCreateAndTheNextCreateLoadsAgain) {
    failNext = true;
    auto failed = Create();
    Step(kFrame64);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), engine::AssetLoadError);
    EXPECT_EQ(PlayersUnderTheLocator(), 0);

    auto retry = Create();
    Step(kFrame64);
    ASSERT_TRUE(retry.IsDone());
    EXPECT_FALSE(retry.IsFaulted());
    // One failed load plus one good one: the failure wasn't kept as the answer for later callers.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(PlayersUnderTheLocator(), 1);
}

// The load runs under the factory's token: the caller that started it may give up without taking
// the template from the callers after it.
TEST_F(PlayerFactoryTest, ACancelledFirstCallerEndsOnlyItsOwnWait) {
    engine::CancellationTokenSource cancel;
    auto first = Create(cancel.Token());
    auto second = Create();
    // Cancelled before the step, while both callers still wait on the same load.
    cancel.Cancel();
    Step(kFrame64);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled());
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(PlayersUnderTheLocator(), 1); // the cancelled caller made nothing

    engine::CancellationTokenSource already;
    already.Cancel();
    // The template is loaded by now, yet a token cancelled beforehand still wins over a ready
    // answer.
    EXPECT_TRUE(Create(already.Token()).IsCanceled());
}

TEST_F(PlayerFactoryTest, DisposeCancelsTheRunningLoadAndRefusesLaterCreates) {
    auto waiting = Create();
    auto& concrete = static_cast<PlayerFactory&>(*factory);
    concrete.Dispose();
    // A second Dispose must be harmless.
    concrete.Dispose();
    Step(kFrame64);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_TRUE(Create().IsCanceled());
    // Extra frames give a late load the chance to make a player, which it must not.
    Steps(2, kFrame64);
    EXPECT_EQ(PlayersUnderTheLocator(), 0);
}

TEST_F(PlayerFactoryTest, ThePlayersScopeEndsWithItsView) {
    auto made = Create();
    Step(kFrame64);
    const std::shared_ptr<PlayerState> state = made.Result();
    PlayerView* player = ViewUnderLocator();
    ASSERT_NE(player, nullptr);
    bool completed = false;
    engine::Subscription watch =
        state->Status().Subscribe([](PlayerLifeStatus) {}, [&completed] { completed = true; });
    EXPECT_FALSE(completed);
    // The test still holds the state, so the completion has to come from the scope ending, not
    // from the last reference going away.
    engine::SceneObject::Destroy(player->GetSceneObject());
    Step(kFrame64);
    EXPECT_TRUE(completed);
}

} // namespace
} // namespace playertest

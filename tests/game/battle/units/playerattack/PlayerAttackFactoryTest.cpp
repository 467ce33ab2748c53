// What the attack factory itself decides: one load per address shared by every Create, kept for the
// battle; a failed load forgotten and tried again; a caller's cancellation ending its own wait only.
#include "game/battle/units/playerattack/PlayerAttackFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayerAttackTestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using playerattacktest::PlayerAttackScene;

// Drives the attack factory with a catalogue entry whose loads are counted, to tell shared loads
// from repeated ones. RegisterCounted puts a template under an address and Create starts a throw
// of it; the asset latency decides how long the load stays pending, and stepping frames lets the
// tasks finish. The loads counter, the state of the returned tasks and the children under the
// PlayerAttack locator then show what the factory did.
constexpr const char* Counted = "attack/test_counted";
constexpr const char* Unshipped = "attack/test_unshipped";

class PlayerAttackFactoryTest : public PlayerAttackScene {
protected:
    // Registers `address` as the level-1 sword, counting the catalogue's loads of it.
    void RegisterCounted(const std::string& address) {
        // The callback runs when the catalogue loads the address, not at registration, so loads
        // counts real loads and not Create calls.
        engine::Assets::RegisterCode(address, "template", [this] {
            ++loads;
            return std::make_shared<engine::ObjectTemplate>(
                [](engine::TemplateContext& context) -> engine::SceneObject& {
                    return PlayerAttackTemplate::Build(context, "sword", 1);
                });
        });
    }
    engine::Task<IPlayerAttackFactory::Created> Create(const std::string& address,
                                                       engine::CancellationToken ct = {}) {
        return Factory().Create(Param(address, AttackType::Single, MoveType::Straight), ct);
    }
    int loads = 0;
};

TEST_F(PlayerAttackFactoryTest, EveryCreateOfOneAddressSharesOneLoadAndLaterOnesMakeTheAttackAtOnce) {
    RegisterCounted(Counted);
    // Two frames of latency keep the first load pending while the second Create arrives, so the
    // pair has to join one load in flight.
    engine::Assets::SetLatencyFrames(2);
    auto first = Create(Counted);
    auto second = Create(Counted);
    FramesUntil([&] { return first.IsDone() && second.IsDone(); }, 10);
    ASSERT_TRUE(first.IsDone() && second.IsDone());
    EXPECT_TRUE(first.Result().View);
    EXPECT_TRUE(second.Result().View);
    EXPECT_NE(first.Result().State, second.Result().State) << "each attack has its own state";
    EXPECT_EQ(loads, 1);

    Frames(2);
    auto later = Create(Counted);
    // No frame runs between Create and this check, so the task must complete inside the call.
    EXPECT_TRUE(later.IsDone()) << "the loaded asset is kept and only instantiated";
    EXPECT_TRUE(later.Result().View);
    EXPECT_EQ(loads, 1);
}

TEST_F(PlayerAttackFactoryTest, AFailedLoadFailsTheCreateMakesNothingAndIsForgottenSoTheNextTriesAgain) {
    engine::LogCapture capture;
    // Nothing is registered under this address yet, so the load fails. The later registration
    // under the same address can only help if the failed attempt was not cached.
    auto failed = Create(Unshipped);
    FramesUntil([&] { return failed.IsDone(); }, 10);
    ASSERT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Result(), engine::Error);
    EXPECT_EQ(Locator(LocatorType::PlayerAttack).GetSceneObject().ChildCount(), 0u);

    RegisterCounted(Unshipped);
    auto retried = Create(Unshipped);
    FramesUntil([&] { return retried.IsDone(); }, 10);
    ASSERT_TRUE(retried.IsDone());
    ASSERT_FALSE(retried.IsFaulted());
    EXPECT_TRUE(retried.Result().View);
    EXPECT_EQ(loads, 1);
}

TEST_F(PlayerAttackFactoryTest, ACallerThatGivesUpDoesNotSpoilTheLoadItSharesWithTheNextThrow) {
    RegisterCounted(Counted);
    engine::Assets::SetLatencyFrames(3);
    engine::CancellationTokenSource caller;
    auto first = Create(Counted, caller.Token());
    auto second = Create(Counted);
    // Of the three latency frames one passes before the cancellation and one after it, so the load
    // is still pending when the first task must already be cancelled.
    Frames(1);
    caller.Cancel();
    Frames(1);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled());

    FramesUntil([&] { return second.IsDone(); }, 10);
    ASSERT_TRUE(second.IsDone());
    ASSERT_FALSE(second.IsFaulted()) << "the load runs under the factory's token";
    EXPECT_TRUE(second.Result().View);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Locator(LocatorType::PlayerAttack).GetSceneObject().ChildCount(), 1u)
        << "nothing was made for the caller that gave up";
}

TEST_F(PlayerAttackFactoryTest, AnEndedFactoryCancelsItsLoadAndRefusesNewThrows) {
    RegisterCounted(Counted);
    engine::Assets::SetLatencyFrames(3);
    auto waiting = Create(Counted);
    auto& factory = dynamic_cast<PlayerAttackFactory&>(Factory());
    factory.Dispose();
    FramesUntil([&] { return waiting.IsDone(); }, 10);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_TRUE(waiting.IsCanceled());
    // Refusal shows as a task that is already cancelled on return, with no frame run.
    auto refused = Create(Counted);
    ASSERT_TRUE(refused.IsDone());
    EXPECT_TRUE(refused.IsCanceled());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

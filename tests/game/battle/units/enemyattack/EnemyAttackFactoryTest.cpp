/*
 * Drives the enemy attack factory through creates that overlap, fail, are cancelled or come after
 * its disposal, and checks the tasks it hands back. A template registered under a test address
 * counts the runs of its loader, so a test can tell a shared or kept load from a new one. Creates
 * are issued first and a frame is stepped afterwards, because a first load finishes on a later
 * frame; what happens between the two, such as a cancel or a dispose, meets a load still under
 * way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/enemyattack/EnemyAttackTestSupport.h"

namespace enemyattacktest {
namespace {

constexpr const char* CountedAddress = "test/CountedEnemyAttack";

class EnemyAttackFactoryTest : public EnemyAttackFixture {
protected:
    // The attack's template under an address of its own that counts how often it is loaded.
    void RegisterCounted(const std::string& address = CountedAddress) {
        // The count goes up when the loader runs, not when an attack is created, so two creates
        // served by one load leave it at 1. The lambda captures the fixture, so it must not run
        // after the test has ended.
        engine::Assets::RegisterCode(address, "template", [this] {
            ++loads;
            return std::make_shared<engine::ObjectTemplate>(&EnemyAttackTemplate::Build);
        });
    }
    // Result() rethrows what the task failed with, and the catch keeps it as a pointer. A task
    // that succeeded gives null, which must not be passed to std::rethrow_exception; callers check
    // IsFaulted() first.
    template <class T> static std::exception_ptr ErrorOf(engine::Task<T>& task) {
        try {
            task.Result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }

    int loads = 0;
};

TEST_F(EnemyAttackFactoryTest, TwoAttacksInOneFrameShareOneLoadAndEachCarriesItsDamage) {
    RegisterCounted();
    auto first = factory->Create(Param(2.0f, CountedAddress), {});
    auto second = factory->Create(Param(5.0f, CountedAddress), {});
    EXPECT_FALSE(first.IsDone()); // the load completes on a later frame
    Step(kFrame64);
    ASSERT_TRUE(first.IsDone() && !first.IsFaulted());
    ASSERT_TRUE(second.IsDone() && !second.IsFaulted());
    EXPECT_EQ(loads, 1);

    const auto a = first.Result();
    const auto b = second.Result();
    EXPECT_FLOAT_EQ(a.State->Damage(), 2.0f);
    EXPECT_FLOAT_EQ(b.State->Damage(), 5.0f);
    ASSERT_TRUE(a.View && b.View);
    EXPECT_NE(a.View.Get(), b.View.Get());
    for (const auto* view : {a.View.Get(), b.View.Get()}) {
        EXPECT_EQ(view->GetTransform().Parent(), &Locator(LocatorType::Player));
        EXPECT_TRUE(Near(view->GetTransform().LocalPosition(), {0.0f, 0.0f, 0.0f}));
        EXPECT_EQ(view->GetSceneObject().Layer(), BattleLayers::EnemyAttack);
    }

    // A later attack of the address only instantiates.
    auto third = factory->Create(Param(1.0f, CountedAddress), {});
    // No frame is stepped after this create: with the template already loaded, the task is done on
    // return.
    EXPECT_TRUE(third.IsDone() && !third.IsFaulted());
    EXPECT_EQ(loads, 1);
}

// The slash belongs to the template the factory keeps, not to each strike: once a strike has gone
// the next one finds it still drawn.
TEST_F(EnemyAttackFactoryTest, TheSlashOutlivesEachStrikeAndIsLoadedOnceForAll) {
    RegisterCounted();
    for (int strike = 0; strike < 2; ++strike) {
        SCOPED_TRACE(strike);
        auto created = factory->Create(Param(1.0f, CountedAddress), {});
        Step(kFrame64);
        ASSERT_TRUE(created.IsDone() && !created.IsFaulted());
        engine::SceneObject::Destroy(created.Result().View->GetSceneObject());
        Step(kFrame64);
        EXPECT_TRUE(engine::Assets::IsLoaded(EnemyAttackTemplate::SlashSprite));
        // Read after the strike is destroyed and a frame has passed. A strike holding its own
        // handle past its end would raise this to 2 or more.
        EXPECT_EQ(engine::Assets::HandleCount(EnemyAttackTemplate::SlashSprite), 1);
    }
}

TEST_F(EnemyAttackFactoryTest, AFailedLoadFailsItsCreatesAndIsForgottenSoTheNextAttackLoadsAgain) {
    const std::string address = "test/NotYetThere";
    auto failed = factory->Create(Param(2.0f, address), {});
    Step(kFrame64);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());
    const std::exception_ptr error = ErrorOf(failed);
    EXPECT_THROW(std::rethrow_exception(error), engine::Error);

    // Registered only after the failure, so the first create found no loader here. The failed try
    // never reached the counter, which is why one load is expected below.
    RegisterCounted(address);
    auto retried = factory->Create(Param(3.0f, address), {});
    Step(kFrame64);
    ASSERT_TRUE(retried.IsDone());
    ASSERT_FALSE(retried.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_FLOAT_EQ(retried.Result().State->Damage(), 3.0f);
}

TEST_F(EnemyAttackFactoryTest, ACallerThatGivesUpEndsOnlyItsOwnWaitAndLeavesTheLoadToTheOthers) {
    RegisterCounted();
    engine::CancellationTokenSource givesUp;
    auto cancelled = factory->Create(Param(2.0f, CountedAddress), givesUp.Token());
    auto waits = factory->Create(Param(5.0f, CountedAddress), {});
    // Cancelled before the frame that completes the load, while both creates still wait on it.
    givesUp.Cancel();
    Step(kFrame64);
    EXPECT_TRUE(cancelled.IsCanceled());
    ASSERT_TRUE(waits.IsDone() && !waits.IsFaulted());
    EXPECT_TRUE(waits.Result().View);
    EXPECT_EQ(loads, 1);
    // Only the waiting caller's attack was made.
    EXPECT_EQ(Locator(LocatorType::Player).GetSceneObject().ChildCount(), 1u);

    auto later = factory->Create(Param(1.0f, CountedAddress), {});
    EXPECT_TRUE(later.IsDone() && !later.IsFaulted());
    EXPECT_EQ(loads, 1);
}

TEST_F(EnemyAttackFactoryTest, ItsEndCancelsTheLoadItsCreatesWaitOnAndRefusesLaterOnes) {
    RegisterCounted();
    auto waiting = factory->Create(Param(2.0f, CountedAddress), {});
    dynamic_cast<EnemyAttackFactory&>(*factory).Dispose();
    Step(kFrame64);
    EXPECT_TRUE(waiting.IsCanceled());
    auto refused = factory->Create(Param(2.0f, CountedAddress), {});
    EXPECT_TRUE(refused.IsCanceled());
    // Further frames give a load finishing late the chance to add an attack under the player,
    // which the child count would show.
    Steps(2, kFrame64);
    EXPECT_EQ(Locator(LocatorType::Player).GetSceneObject().ChildCount(), 0u);
}

} // namespace
} // namespace enemyattacktest

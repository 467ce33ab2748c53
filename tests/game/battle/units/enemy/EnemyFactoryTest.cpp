// What the enemy factory itself decides: one load per asset label shared by its creates, a failed or
// cancelled load forgotten so the next create loads again, a caller's token ending only its own
// wait, the enemy's scope ended with its view, and a missing master row failing the create.
#include "game/battle/units/enemy/EnemyFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/battle/units/enemy/EnemyTemplate.h"

#include "EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int Slime = 1;
constexpr std::string_view TestLabel = "enemy/testling";

// A test kind of enemy whose template counts its loads and can be told to fail the next one. Loads
// take one frame.
class EnemyFactoryTest : public EnemyFixture {
protected:
    EnemyFactoryTest() {
        engine::Assets::SetLatencyFrames(1);
        engine::Assets::RegisterCode(std::string(TestLabel), "template", [this] {
            ++loads;
            if (failNext) {
                failNext = false;
                throw std::runtime_error("the enemy template is broken");
            }
            return std::make_shared<engine::ObjectTemplate>(
                [](engine::TemplateContext& context) -> engine::SceneObject& {
                    return EnemyTemplate::Build(context, EnemyTemplate::Kinds[0]);
                });
        });
        testId = AddRow(Slime, 990, [](EnemyMasterRow& row) { row.AssetLabel = std::string(TestLabel); });
    }

    engine::Task<std::shared_ptr<EnemyState>> Create(engine::CancellationToken ct = {}) {
        return factory->Create(Param(testId), ct);
    }

    int testId = 0;
    int loads = 0;
    bool failNext = false;
};

TEST_F(EnemyFactoryTest, TwoCreatesOfOneLabelInOneFrameShareOneLoadAndMakeTwoEnemies) {
    auto first = Create();
    auto second = Create();
    EXPECT_FALSE(first.IsDone());
    Step(Frame);
    ASSERT_TRUE(first.IsDone() && !first.IsFaulted());
    ASSERT_TRUE(second.IsDone() && !second.IsFaulted());
    EXPECT_EQ(loads, 1);
    const auto a = first.Result();
    const auto b = second.Result();
    EXPECT_NE(a, b);
    EXPECT_EQ(b->InstanceId(), a->InstanceId() + 1);
    EXPECT_EQ(a->EnemyId(), testId);
    EXPECT_EQ(a->MaxHp(), static_cast<float>(Table().GetById(testId)->Hp));
    EXPECT_EQ(a->Power(), Table().GetById(testId)->Power);
    ASSERT_EQ(Views().size(), 2u);
    EXPECT_NE(ViewOf(*a), ViewOf(*b));

    auto third = Create();
    ASSERT_TRUE(third.IsDone()); // the template is kept: no load, no frame
    EXPECT_FALSE(third.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(static_cast<EnemyFactory*>(factory)->CachedLabelCount(), 1u);
}

TEST_F(EnemyFactoryTest, AFailedLoadFailsItsCreatesAndIsForgottenSoTheNextCreateLoadsAgain) {
    failNext = true;
    auto first = Create();
    auto second = Create();
    Step(Frame);
    ASSERT_TRUE(first.IsFaulted());
    ASSERT_TRUE(second.IsFaulted());
    EXPECT_THROW(first.Result(), engine::AssetLoadError);
    EXPECT_THROW(second.Result(), engine::AssetLoadError);
    EXPECT_TRUE(Views().empty());

    auto retry = Create();
    Step(Frame);
    ASSERT_TRUE(retry.IsDone());
    EXPECT_FALSE(retry.IsFaulted());
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Views().size(), 1u);
}

// The load runs under the factory's own token: the enemy that started it may be cancelled without
// taking the template from the enemies after it, and its cancellation is not kept for later ones.
TEST_F(EnemyFactoryTest, TheFirstCallersCancellationEndsOnlyItsOwnWait) {
    engine::CancellationTokenSource cancel;
    auto first = Create(cancel.Token());
    auto second = Create();
    cancel.Cancel();
    Step(Frame);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.IsCanceled());
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());
    auto later = Create();
    ASSERT_TRUE(later.IsDone());
    EXPECT_FALSE(later.IsFaulted());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Views().size(), 2u); // the cancelled enemy made nothing
}

TEST_F(EnemyFactoryTest, DisposeCancelsTheRunningLoadWhichIsNotKeptAndRefusesLaterCreates) {
    auto waiting = Create();
    auto& concrete = static_cast<EnemyFactory&>(*factory);
    concrete.Dispose();
    concrete.Dispose();
    Step(Frame);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_TRUE(waiting.IsCanceled());
    auto after = Create();
    EXPECT_TRUE(after.IsCanceled());
    Steps64(3);
    EXPECT_TRUE(Views().empty());
}

TEST_F(EnemyFactoryTest, AMissingMasterRowFailsTheCreateAndLeavesNoEnemy) {
    EnemyInitParam param = Param(testId);
    EnemyInitParam orphan(4242, std::string(TestLabel), 1.0f, 10, 1, EnemyMovementType::Ground,
                          param.Parent(), param.StartLocator(), param.EndLocator(), param.LaneTop(),
                          param.LaneBottom(), 0.5f);
    engine::LogCapture logs;
    auto made = factory->Create(orphan, {});
    Step(Frame);
    ASSERT_TRUE(made.IsFaulted());
    EXPECT_THROW(made.Result(), engine::Error);
    EXPECT_GE(logs.Count(engine::LogLevel::Error, "4242"), 1u);
    Step(Frame);
    EXPECT_TRUE(Views().empty());
}

TEST_F(EnemyFactoryTest, TheEnemysScopeEndsWithItsView) {
    auto made = Create();
    Step(Frame);
    const auto state = made.Result();
    EXPECT_FALSE(state->IsDisposed());
    engine::SceneObject::Destroy(ViewOf(*state)->GetSceneObject());
    Step(Frame);
    EXPECT_TRUE(state->IsDisposed());
}

} // namespace
} // namespace enemytest

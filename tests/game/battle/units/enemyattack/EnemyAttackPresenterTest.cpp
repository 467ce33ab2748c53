#include <gtest/gtest.h>

#include <vector>

#include "game/battle/units/enemyattack/EnemyAttackTestSupport.h"
#include "game/time/GameTime.h"

namespace enemyattacktest {
namespace {

class EnemyAttackPresenterTest : public EnemyAttackFixture {};

// The frame in which the armed attack first meets the player: its delta and the battle speed. At
// 0.04 s a frame holds two physics steps or more, at speed 1.5 three.
struct StrikeFrame {
    const char* name;
    float delta;
    float speed;
};

class EnemyAttackStrikeTest : public EnemyAttackPresenterTest,
                              public ::testing::WithParamInterface<StrikeFrame> {};

TEST_P(EnemyAttackStrikeTest, ThePlayerTakesTheDamageOnceAndTheAttackGoes) {
    FakeDamageable& player = AddPlayer();
    Orrin::Game::GameTime::SetTimeScale(GetParam().speed);
    const auto attack = Make(7.0f);
    ASSERT_TRUE(attack.View);
    EXPECT_TRUE(player.taken.empty()); // unarmed until its first frame
    EXPECT_FLOAT_EQ(attack.State->Damage(), 7.0f);

    Step(GetParam().delta); // it arms, and every physics step of the frame finds the player
    EXPECT_EQ(player.taken, std::vector<float>{7.0f});
    EXPECT_FALSE(attack.View); // destroyed at the end of the frame that hit

    Steps(10, GetParam().delta);
    EXPECT_EQ(player.taken, std::vector<float>{7.0f});
}

INSTANTIATE_TEST_SUITE_P(Frames, EnemyAttackStrikeTest,
                         ::testing::Values(StrikeFrame{"TwoSteps", 0.04f, 1.0f},
                                           StrikeFrame{"SlowFrameAtSpeedOneAndAHalf", 0.04f, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyAttackPresenterTest, ASlowFrameAtSpeedOneAndAHalfHitsAnAttackThatHasLandedOnce) {
    // The player steps in under a landed attack in a frame of three physics steps.
    FakeDamageable& player = AddPlayer({0.0f, 600.0f});
    const auto attack = Make(4.0f);
    Steps(10, kFrame64);
    ASSERT_TRUE(attack.View);
    ASSERT_FALSE(attack.View->IsSliding());
    ASSERT_TRUE(player.taken.empty());

    Orrin::Game::GameTime::SetTimeScale(1.5f);
    Step(kFrame64); // the new scale applies from the next frame's time on
    player.GetSceneObject().GetRectTransform()->SetAnchoredPosition({0.0f, 0.0f});
    Step(0.04f);
    EXPECT_EQ(player.taken, std::vector<float>{4.0f});
    EXPECT_FALSE(attack.View);
}

TEST_F(EnemyAttackPresenterTest, OfTwoDamageablesUnderItOnlyTheFirstReportedIsHit) {
    FakeDamageable& first = AddPlayer();
    FakeDamageable& second = AddPlayer({20.0f, 0.0f});
    const auto attack = Make(5.0f);
    Steps(3, kFrame64);
    EXPECT_EQ(first.taken.size() + second.taken.size(), 1u);
    EXPECT_EQ(first.taken, std::vector<float>{5.0f}); // reported first: the lower serial
    EXPECT_FALSE(attack.View);
}

TEST_F(EnemyAttackPresenterTest, AHitBeforeItsCallbackIsSetDoesNoDamageButStillRemovesTheAttack) {
    FakeDamageable& player = AddPlayer();
    const auto attack = Make(5.0f);
    attack.View->Setup({});
    Steps(2, kFrame64);
    EXPECT_TRUE(player.taken.empty());
    EXPECT_FALSE(attack.View);
}

TEST_F(EnemyAttackPresenterTest, AnEnemyUnderTheAttackIsNeverHit) {
    FakeDamageable& enemy = AddPlayer();
    enemy.GetSceneObject().SetLayer(BattleLayers::Enemy);
    enemy.id = 42;
    const auto attack = Make(5.0f);
    Steps(20, kFrame64);
    EXPECT_TRUE(enemy.taken.empty());
    EXPECT_TRUE(attack.View);
}

} // namespace
} // namespace enemyattacktest

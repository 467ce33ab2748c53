#include <gtest/gtest.h>

#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Ease.h"
#include "game/battle/units/enemyattack/EnemyAttackTestSupport.h"
#include "game/sound/SoundPlayer.h"

namespace enemyattacktest {
namespace {

class EnemyAttackViewTest : public EnemyAttackFixture {
protected:
    static bool ColliderOn(const IEnemyAttackFactory::Created& attack) {
        engine::Collider2D* collider = attack.View->GetAttackCollision()->Collider();
        return collider != nullptr && collider->Enabled();
    }
};

TEST_F(EnemyAttackViewTest, JumpsRightArmsAndSlidesBackOntoThePlayerLocatorInATenthOfASecond) {
    const auto attack = Make(3.0f);
    ASSERT_TRUE(attack.View);
    EXPECT_EQ(attack.View->GetTransform().Parent(), &Locator(LocatorType::Player));
    EXPECT_FLOAT_EQ(LocalX(attack), 0.0f); // as the asset has it, until its first frame
    EXPECT_FALSE(ColliderOn(attack));

    // The first frame jumps it to x 150 and slides it one 1/64 s step of the 0.1 s back.
    Step(kFrame64);
    const float eased = engine::EaseValue(engine::DefaultEase, kFrame64 / EnemyAttackView::SlideDuration);
    EXPECT_NEAR(LocalX(attack), EnemyAttackView::SlideOffsetX * (1.0f - eased), 1e-2f);
    EXPECT_TRUE(ColliderOn(attack));
    EXPECT_TRUE(attack.View->IsSliding());

    Steps(5, kFrame64); // 6/64 s: not there yet
    EXPECT_GT(LocalX(attack), 0.01f);
    EXPECT_TRUE(attack.View->IsSliding());
    Step(kFrame64); // 7/64 s > 0.1 s
    EXPECT_NEAR(LocalX(attack), 0.0f, 1e-3f);
    EXPECT_NEAR(attack.View->GetTransform().LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_FALSE(attack.View->IsSliding());

    // Touching nothing, it stays where it landed, armed.
    Steps(60, kFrame64);
    ASSERT_TRUE(attack.View);
    EXPECT_NEAR(LocalX(attack), 0.0f, 1e-3f);
    EXPECT_TRUE(ColliderOn(attack));
}

TEST_F(EnemyAttackViewTest, TheSlideStandsStillWhileTheUnitClockIsPaused) {
    const auto attack = Make(3.0f);
    Steps(2, kFrame64);
    const float held = LocalX(attack);
    ASSERT_GT(held, 1.0f);

    BattleClocks::UnitClock().SetPaused(true);
    Steps(30, kFrame64);
    EXPECT_FLOAT_EQ(LocalX(attack), held);
    EXPECT_TRUE(attack.View->IsSliding());

    // The deck clock does not hold it.
    BattleClocks::UnitClock().SetPaused(false);
    BattleClocks::DeckClock().SetPaused(true);
    Step(kFrame64);
    EXPECT_LT(LocalX(attack), held);
    Steps(4, kFrame64); // 7/64 s of unit-clock time in all
    EXPECT_NEAR(LocalX(attack), 0.0f, 1e-3f);
    EXPECT_FALSE(attack.View->IsSliding());
}

TEST_F(EnemyAttackViewTest, SoundsTheEnemyAttackOnceWhenItStrikes) {
    const auto attack = Make(3.0f);
    const std::uint32_t handlesBefore = Orrin::Game::SoundPlayer::LastHandle();
    EXPECT_EQ(PlayersOf(Orrin::Game::SoundEffectId::SE_EnemyAttack), 0u);
    Step(kFrame64);
    EXPECT_EQ(PlayersOf(Orrin::Game::SoundEffectId::SE_EnemyAttack), 1u);
    Steps(20, kFrame64);
    EXPECT_EQ(Orrin::Game::SoundPlayer::LastHandle(), handlesBefore + 1);
}

} // namespace
} // namespace enemyattacktest

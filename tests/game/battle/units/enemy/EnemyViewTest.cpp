// The enemy view's own animations on the unit clock: the attack swing with its hit, the damage
// flash, the death, the shadow on the ground, and how a paused unit clock freezes them.
#include "game/battle/units/enemy/EnemyView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/hit/DamageableCollision.h"

#include "EnemyTestSupport.h"

namespace enemytest {
namespace {

constexpr int Slime = 1;
constexpr int Bat = 2;

class EnemyViewTest : public EnemyFixture {
protected:
    // An enemy whose attack interval is long enough that only the first swing falls in a test.
    EnemyView& Attacking(int shipped, int newId, std::shared_ptr<EnemyState>& state) {
        const int id = AddRow(shipped, newId, [](EnemyMasterRow& row) { row.AttackInterval = 10.0f; });
        state = Make(id);
        EnemyView& view = *ViewOf(*state);
        attacks = state->OnAttack().Subscribe([this](float) { ++attackCount; });
        return view;
    }
    float Alpha(EnemyView& view) const { return view.DamageMask()->Alpha(); }

    int attackCount = 0;
    engine::Subscription attacks;
};

// The swing advances in the frame the attack begins and once a frame after: the hit at 0.375 s is
// the 24th advance; a ground enemy pulls back 100 to +x and springs back to where it stood.
TEST_F(EnemyViewTest, AGroundEnemySwingsAwayFromThePlayerAndBackWithItsHitAt0375Seconds) {
    std::shared_ptr<EnemyState> state;
    EnemyView& view = Attacking(Slime, 960, state);
    const Vector3 start = view.GetTransform().LocalPosition();
    state->SetPhase(EnemyPhase::Attack);
    float farthest = start.x;
    for (int frame = 1; frame <= 22; ++frame) {
        Step(Frame);
        farthest = std::max(farthest, view.GetTransform().LocalPosition().x);
        EXPECT_EQ(view.GetTransform().LocalPosition().y, start.y);
    }
    EXPECT_EQ(attackCount, 0);
    EXPECT_NEAR(farthest, start.x + EnemyView::SwingDistance, 1.0f);
    Step(Frame);
    EXPECT_EQ(attackCount, 1);
    Steps64(10);
    EXPECT_EQ(view.GetTransform().LocalPosition(), start);
    Steps64(200);
    EXPECT_EQ(attackCount, 1); // the next swing waits for the interval
}

TEST_F(EnemyViewTest, ASkyEnemyOnThePlayersSpotSwingsInPlaceAndStillHits) {
    std::shared_ptr<EnemyState> state;
    EnemyView& view = Attacking(Bat, 961, state);
    // Set up again with the player where the enemy stands.
    view.Setup(state->InstanceId(), state->EnemyId(), {}, view.GetTransform().Position());
    const Vector3 start = view.GetTransform().LocalPosition();
    state->SetPhase(EnemyPhase::Attack);
    for (int frame = 1; frame <= 30; ++frame) {
        Step(Frame);
        EXPECT_EQ(view.GetTransform().LocalPosition(), start);
    }
    EXPECT_EQ(attackCount, 1);
}

TEST_F(EnemyViewTest, APausedUnitClockFreezesTheSwingAndTheAnimator) {
    std::shared_ptr<EnemyState> state;
    EnemyView& view = Attacking(Slime, 962, state);
    Step(Frame); // the view's first frame: it listens to the clock from here
    ASSERT_NE(view.AnimatorField(), nullptr);
    EXPECT_EQ(view.AnimatorField()->Speed(), 1.0f);
    state->SetPhase(EnemyPhase::Attack);
    Steps64(10); // 11 advances
    BattleClocks::UnitClock().SetPaused(true);
    EXPECT_EQ(view.AnimatorField()->Speed(), 0.0f);
    const Vector3 frozen = view.GetTransform().LocalPosition();
    Steps64(60);
    EXPECT_EQ(view.GetTransform().LocalPosition(), frozen);
    EXPECT_EQ(attackCount, 0);
    BattleClocks::UnitClock().SetPaused(false);
    EXPECT_EQ(view.AnimatorField()->Speed(), 1.0f);
    Steps64(12);
    EXPECT_EQ(attackCount, 0);
    Step(Frame); // the 24th advance
    EXPECT_EQ(attackCount, 1);
}

TEST_F(EnemyViewTest, AHitFlashesTheMaskAndASecondHitRestartsTheFlash) {
    auto state = Make(Slime);
    EnemyView& view = *ViewOf(*state);
    EXPECT_EQ(Alpha(view), 0.0f);
    view.SetHpGauge(10, 1.0f, true);  // no damage: no flash
    view.SetHpGauge(10, 0.5f, false); // no damage bar kept: no flash
    EXPECT_EQ(Alpha(view), 0.0f);

    state->TakeDamage(5.0f);
    EXPECT_EQ(Alpha(view), 1.0f);
    Steps64(15);
    EXPECT_EQ(Alpha(view), 1.0f); // held for 0.25 s
    Steps64(4);                   // 0.3 s: fading
    EXPECT_LT(Alpha(view), 1.0f);
    state->TakeDamage(5.0f);
    EXPECT_EQ(Alpha(view), 1.0f);
    Steps64(15);
    EXPECT_EQ(Alpha(view), 1.0f);
    Steps64(16);
    EXPECT_EQ(Alpha(view), 0.0f);
}

// A death during a flash stops it: the mask stays fully shown and the enemy, collider on, hides
// 0.2 s (13 frames of 1/64 s) later, with its shadow.
TEST_F(EnemyViewTest, DeathShowsTheMaskKeepsTheColliderAndHidesTheEnemy02SecondsLater) {
    auto state = Make(Slime);
    EnemyView& view = *ViewOf(*state);
    state->TakeDamage(1.0f);
    Steps64(18);
    ASSERT_LT(Alpha(view), 1.0f);
    state->TakeDamage(state->MaxHp());
    ASSERT_EQ(state->Phase().Value(), EnemyPhase::Dead);
    EXPECT_EQ(Alpha(view), 1.0f);
    engine::Collider2D* collider = view.Damageable()->Collider();
    ASSERT_NE(collider, nullptr);
    for (int frame = 1; frame <= 12; ++frame) {
        Step(Frame);
        EXPECT_TRUE(view.GetSceneObject().ActiveSelf()) << "frame " << frame;
        EXPECT_TRUE(collider->Enabled());
        EXPECT_EQ(Alpha(view), 1.0f);
    }
    Step(Frame);
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf());
    ASSERT_NE(view.Shadow(), nullptr);
    EXPECT_FALSE(view.Shadow()->GetSceneObject().ActiveSelf());
}

TEST_F(EnemyViewTest, TheShadowLiesFirstInTheEnemyAreaFollowsSidewaysAndGoesWithTheView) {
    auto state = Make(Slime);
    EnemyView& view = *ViewOf(*state);
    engine::RectTransform* shadow = view.Shadow();
    ASSERT_NE(shadow, nullptr);
    engine::Transform* area = Locator(LocatorType::EnemyRoot).Parent();
    EXPECT_EQ(shadow->Parent(), area);
    EXPECT_EQ(shadow->GetSiblingIndex(), 0u);
    const float groundY = shadow->Position().y;
    view.GetTransform().SetLocalPosition(view.GetTransform().LocalPosition() + Vector3(-200.0f, 60.0f, 0.0f));
    Step(Frame);
    EXPECT_NEAR(shadow->Position().x, view.RootWorldPosition().x, 1e-5f);
    EXPECT_EQ(shadow->Position().y, groundY);

    engine::Ref<engine::RectTransform> shadowRef(shadow);
    engine::SceneObject::Destroy(view.GetSceneObject());
    Step(Frame);
    EXPECT_FALSE(shadowRef);
    EXPECT_TRUE(state->IsDisposed());
}

} // namespace
} // namespace enemytest

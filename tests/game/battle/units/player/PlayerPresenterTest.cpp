// The player character made by its factory under the HUD canvas's Player locator, driven through
// its state and hit through its view, as the battle and the enemies' attacks do it.
#include "game/battle/units/player/PlayerPresenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HpGaugeTemplate.h"
#include "game/battle/menus/hud/HpGaugeView.h"
#include "game/battle/units/player/PlayerAnimation.h"

#include "PlayerTestSupport.h"

namespace playertest {
namespace {

// Makes one player before each test. Tests change it through the state or hit it through the view,
// then use the helpers to read what reached the gauge, the animator, the overlay and the character
// root.
class PlayerPresenterTest : public PlayerFixture {
protected:
    PlayerPresenterTest() {
        OpenBattleScope();
        state = MakePlayer();
    }

    HpGaugeView& Gauge() const { return *view->HpGauge(); }
    // Answers a marker when the text object is missing, so a comparison fails readably instead of
    // dereferencing null.
    std::string ShownText() const {
        engine::SceneObject* text = FindByName(Gauge().GetSceneObject(), HpGaugeTemplate::HpTextName);
        return text ? text->GetComponent<engine::ui::Text>()->GetText() : "(no text)";
    }
    // The enum value indexes the name table, so the table has to keep the enum's order.
    bool Plays(PlayerAnimation animation) const {
        return view->Animator()->GetCurrentAnimatorStateInfo(0).IsName(
            PlayerAnimationNames[static_cast<std::size_t>(animation)]);
    }
    float PlayedTime() const { return view->Animator()->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    float MaskAlpha() const { return view->DamageMask()->Alpha(); }
    engine::Vector3 CharaRootAt() const { return view->CharaRoot()->LocalPosition(); }

    // Searches depth first, the root itself included, and answers the first match or nullptr.
    static engine::SceneObject* FindByName(engine::SceneObject& root, std::string_view name) {
        if (root.Name() == name) {
            return &root;
        }
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (engine::SceneObject* found = FindByName(root.Child(i), name)) {
                return found;
            }
        }
        return nullptr;
    }

    std::shared_ptr<PlayerState> state;
};

TEST_F(PlayerPresenterTest, ThePlayerStandsAtTheLocatorWithAnEmptyGaugeAndIdles) {
    ASSERT_NE(view, nullptr);
    ASSERT_NE(state, nullptr);
    engine::RectTransform& root = *view->GetSceneObject().GetRectTransform();
    EXPECT_EQ(root.AnchoredPosition().x, 0.0f);
    EXPECT_EQ(root.AnchoredPosition().y, 0.0f);
    EXPECT_EQ(CharaRootAt().x, 0.0f);
    EXPECT_EQ(CharaRootAt().y, 0.0f);
    EXPECT_EQ(ShownText(), "0");
    EXPECT_EQ(Gauge().CurrentRate(), 0.0f);
    Step(kFrame64);
    EXPECT_TRUE(Plays(PlayerAnimation::Idle));
    EXPECT_EQ(MaskAlpha(), 0.0f);
}

TEST_F(PlayerPresenterTest, SetHpThenARaisedMaximumKeepTheRateOnTheGauge) {
    state->SetHp(100, 40.0f);
    EXPECT_EQ(ShownText(), "40");
    EXPECT_FLOAT_EQ(Gauge().CurrentRate(), 0.4f);
    // The rate of 0.4 is kept, so the HP becomes 0.4 * 150 = 60.
    state->SetMaxHp(150);
    EXPECT_FLOAT_EQ(state->Hp().Value(), 60.0f);
    EXPECT_EQ(ShownText(), "60");
    EXPECT_FLOAT_EQ(Gauge().CurrentRate(), 0.4f);
    // The damage bar trails: the gauge is always told to keep it.
    state->ApplyDamage(30.0f);
    // 60 - 30 leaves 30 of 150, a rate of 0.2. The damage bar hasn't moved yet and needs frames to
    // travel towards it.
    EXPECT_FLOAT_EQ(Gauge().CurrentRate(), 0.2f);
    EXPECT_FLOAT_EQ(Gauge().DamageRate(), 0.0f);
    Step(kFrame64);
    EXPECT_GT(Gauge().DamageRate(), 0.0f);
    EXPECT_LT(Gauge().DamageRate(), 0.2f);
}

struct ShownCase {
    float hp;
    int shown;
};
// GoogleTest finds this by argument type and prints a failing case as its two numbers instead of
// raw bytes.
void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.hp << " -> " << c.shown;
}

class PlayerShownHp : public testing::TestWithParam<ShownCase> {};

TEST_P(PlayerShownHp, TruncatesTowardZero) {
    EXPECT_EQ(PlayerPresenter::ShownHp(GetParam().hp), GetParam().shown);
}

// Besides plain truncation, the cases pin the edges: negative values and NaN show 0, and large
// values stop at 1'000'000'000. Converting 3.0e9f straight to a 32-bit int would be out of range,
// which C++ leaves undefined.
INSTANTIATE_TEST_SUITE_P(Cases, PlayerShownHp,
                         testing::Values(ShownCase{39.9f, 39}, ShownCase{40.0f, 40}, ShownCase{0.99f, 0},
                                         ShownCase{0.0f, 0},
                                         ShownCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                         ShownCase{-0.5f, 0}, ShownCase{3.0e9f, 1'000'000'000},
                                         ShownCase{std::numeric_limits<float>::infinity(), 1'000'000'000}));

TEST_F(PlayerPresenterTest, AnHpOf39Point9Shows39) {
    state->SetHp(100, 39.9f);
    EXPECT_EQ(ShownText(), "39");
    state->SetHp(100, 40.0f);
    view->TakeDamage(0.1f); // 39.9 again, by a hit
    EXPECT_EQ(ShownText(), "39");
}

// Without a maximum the gauge is given a rate of 0, never Hp / 0.
TEST_F(PlayerPresenterTest, TheGaugeIsNeverFedNaNWithoutAMaximum) {
    engine::LogCapture logs;
    // No SetHp came before this hit, so the maximum is still 0.
    view->TakeDamage(5.0f);
    EXPECT_EQ(Gauge().CurrentRate(), 0.0f);
    state->SetHp(0, 50.0f);
    EXPECT_FALSE(std::isnan(Gauge().CurrentRate()));
    // 50 / 0 would be infinity. The rate stays 0 while the text still shows the HP of 50.
    EXPECT_EQ(Gauge().CurrentRate(), 0.0f);
    EXPECT_EQ(ShownText(), "50");
    view->TakeDamage(10.0f);
    EXPECT_EQ(Gauge().CurrentRate(), 0.0f);
    // The damage bar moves over frames, so a NaN in its own movement would show only after some
    // steps.
    Steps(3, kFrame64);
    EXPECT_FALSE(std::isnan(Gauge().DamageRate()));
}

TEST_F(PlayerPresenterTest, ALethalHitPlaysDeadOnceAndLaterHitsStillFlashAndShake) {
    state->SetHp(100, 20.0f);
    Step(kFrame64);
    view->TakeDamage(25.0f);
    EXPECT_EQ(state->Hp().Value(), 0.0f);
    EXPECT_EQ(state->Status().Value(), PlayerLifeStatus::Dead);
    EXPECT_EQ(ShownText(), "0");
    // Read without a step after the hit: the animation changes within the TakeDamage call.
    EXPECT_TRUE(Plays(PlayerAnimation::Dead));
    Steps(20, kFrame64);
    // Remembered as the mark that a restarted animation would fall below.
    const float deadFor = PlayedTime();
    EXPECT_GT(deadFor, 0.5f);

    // Dead is not started again by the hits after it.
    view->TakeDamage(5.0f);
    // The HP is already 0 and doesn't change, so the flash has to follow the hit itself and not an
    // HP notification.
    EXPECT_EQ(MaskAlpha(), 1.0f);
    Step(kFrame64);
    EXPECT_TRUE(Plays(PlayerAnimation::Dead));
    EXPECT_GT(PlayedTime(), deadFor);
    EXPECT_EQ(state->Hp().Value(), 0.0f);
}

TEST_F(PlayerPresenterTest, EachRequestPlaysItsAnimationAndAnAttackGoesBackToIdle) {
    Step(kFrame64);
    state->PlayWalk();
    EXPECT_TRUE(Plays(PlayerAnimation::Walk));
    // 40 frames are 0.625 s.
    Steps(40, kFrame64); // Walk loops
    EXPECT_TRUE(Plays(PlayerAnimation::Walk));
    state->PlayIdle();
    EXPECT_TRUE(Plays(PlayerAnimation::Idle));
    state->PlayAttack();
    EXPECT_TRUE(Plays(PlayerAnimation::Attack));
    // Stops two frames short of the attack's length, where it must still play. The three frames
    // after that end one frame past it, where Idle must be back.
    Steps(static_cast<int>(PlayerTemplate::AttackDuration * 64.0f) - 2, kFrame64);
    EXPECT_TRUE(Plays(PlayerAnimation::Attack));
    Steps(3, kFrame64);
    EXPECT_TRUE(Plays(PlayerAnimation::Idle));
}

TEST_F(PlayerPresenterTest, AHitFlashesTheOverlayFromWhiteToClearInAQuarterSecond) {
    state->SetHp(100, 100.0f);
    Step(kFrame64);
    view->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(state->Hp().Value(), 90.0f);
    EXPECT_EQ(MaskAlpha(), 1.0f);
    Steps(8, kFrame64); // 0.125 s, linear
    // The quarter second is 16 frames, so 8 of them leave half the alpha. The tolerance is a
    // little over a quarter of a frame's change of 0.0625.
    EXPECT_NEAR(MaskAlpha(), 0.5f, 0.02f);
    // A second hit inside the flash starts it again from white.
    view->TakeDamage(10.0f);
    EXPECT_EQ(MaskAlpha(), 1.0f);
    Steps(8, kFrame64);
    EXPECT_NEAR(MaskAlpha(), 0.5f, 0.02f);
    // 8 + 9 = 17 frames since the second hit, one past the end of the flash, so the alpha is
    // exactly 0.
    Steps(9, kFrame64);
    EXPECT_EQ(MaskAlpha(), 0.0f);
}

TEST_F(PlayerPresenterTest, AHitShakesTheCharacterSidewaysAndASecondHitRestartsFromRest) {
    state->SetHp(100, 100.0f);
    Step(kFrame64);
    view->TakeDamage(1.0f);
    float widest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Step(kFrame64);
        widest = std::max(widest, std::fabs(CharaRootAt().x));
        EXPECT_EQ(CharaRootAt().y, 0.0f);
        // The small addition allows for float rounding at the full strength.
        EXPECT_LE(std::fabs(CharaRootAt().x), PlayerView::ShakeStrength + 1e-3f);
    }
    // Without this a character that never moved would pass the bounds checked in the loop.
    EXPECT_GT(widest, 1.0f);
    // The restart shows only if the character is off its rest position when the second hit lands.
    ASSERT_NE(CharaRootAt().x, 0.0f);
    view->TakeDamage(1.0f);
    // No step in between: the second hit puts the character back at rest at once, so offsets left
    // by the first shake can't add up.
    EXPECT_EQ(CharaRootAt().x, 0.0f);
    // 33 frames are about 0.516 s.
    Steps(33, kFrame64); // past 0.5 s of the second shake
    EXPECT_EQ(CharaRootAt().x, 0.0f);
    EXPECT_EQ(CharaRootAt().y, 0.0f);
}

TEST_F(PlayerPresenterTest, TheViewIsTheDamageableWithId1) {
    // Goes through the interface, the way an attack that knows nothing of PlayerView would reach
    // the player.
    IDamageable& damageable = *view;
    EXPECT_EQ(damageable.DamageableId(), 1);
    state->SetHp(50, 50.0f);
    damageable.TakeDamage(12.0f);
    EXPECT_FLOAT_EQ(state->Hp().Value(), 38.0f);
}

TEST_F(PlayerPresenterTest, DestroyingTheViewDisposesThePresenterAndTheState) {
    state->SetHp(100, 100.0f);
    bool completed = false;
    // Completion of the HP stream is the sign that the state was disposed, since the fixture's own
    // pointer keeps the object alive.
    engine::Subscription watch = state->Hp().Subscribe([](float) {}, [&completed] { completed = true; });
    engine::SceneObject::Destroy(view->GetSceneObject());
    Step(kFrame64);
    EXPECT_TRUE(completed);
    // The state outlives its scope in the battle's hands, but nothing is bound to it any more.
    state->ApplyDamage(10.0f);
    EXPECT_EQ(ViewUnderLocator(), nullptr);
}

} // namespace
} // namespace playertest

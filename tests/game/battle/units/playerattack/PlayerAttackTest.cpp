// Thrown attacks in the battle scene: what counts as a hit for each hit rule and trajectory, what
// a counted hit shows, the spin on the unit clock, the throw sound, the fixed target and the end of
// the flight. Enemies are plain recording targets on the Enemy layer; hit effects are recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PlayerAttackTestSupport.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/playerattack/PlayerAttackPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using playerattacktest::PlayerAttackScene;
using playerattacktest::RecordingDamageable;

// The address this file passes to Param for its throws, so the cases differ in hit rule,
// trajectory, damage and spin but not in the asset that flies.
const std::string Sword = PlayerAttackTemplate::Address("sword", 1);

// One throw and what it must do to the enemies in its way. The name becomes part of the test's
// name, so it has to be unique within the suite and hold only letters, digits and underscores.
struct FlightCase {
    const char* name;
    MoveType moveType;
    AttackType attackType;
    engine::Vector3 target;               // from the start, world units
    std::vector<engine::Vector3> enemies; // from the start
    // Counted at 60 to the second, so 90 is 1.5 s and 150 is 2.5 s. It has to reach past the last
    // expected hit, which for a boomerang falls on the way back.
    int frames;
    // Runs parallel to `enemies` and is read with the same index, so both lists need the same
    // length. An enemy that must stay untouched still needs its 0.
    std::vector<int> hitsPerEnemy;
};

// WithParamInterface adds the parameter to a scene that is already a fixture; TestWithParam would
// bring in a second test base.
class AttackFlight : public PlayerAttackScene, public testing::WithParamInterface<FlightCase> {};

// Puts the enemies in place before the throw, lets the whole flight run, then compares the full
// record of each enemy. Looking after the flight rather than at the first hit is what exposes a
// hit counted twice or an enemy struck late.
TEST_P(AttackFlight, DamagesWhatItsHitRuleCountsOncePerCountedContact) {
    const FlightCase& c = GetParam();
    std::vector<RecordingDamageable*> enemies;
    // The enemies must stand before the attack is made, since creating it already steps frames.
    // Ids start at 100 and differ, so two enemies cannot be taken for the same damageable.
    for (std::size_t i = 0; i < c.enemies.size(); ++i) {
        enemies.push_back(&Enemy(static_cast<std::int32_t>(100 + i), c.enemies[i]));
    }
    engine::LogCapture capture;
    // No damage is given, so Param's default of 27 applies, which is the amount expected of each
    // hit below.
    Throw(Param(Sword, c.attackType, c.moveType), Start() + c.target);
    Frames(c.frames);

    int counted = 0;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        // A list of equal amounts checks the number of hits and their size in one comparison: 2
        // becomes {27, 27}, and 0 becomes an empty list that any hit would break.
        const std::vector<float> expected(static_cast<std::size_t>(c.hitsPerEnemy[i]), 27.0f);
        EXPECT_EQ(enemies[i]->taken, expected) << "enemy " << i;
        counted += c.hitsPerEnemy[i];
    }
    // The effects are compared with the sum over all enemies. In the first case, with hits {1, 0},
    // a second effect would show that the lingering attack had treated its touch of the rear enemy
    // as a hit.
    EXPECT_EQ(static_cast<int>(hitEffects->calls.size()), counted) << "one hit effect per counted hit";
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The second enemy stands 0.3 units behind the first: a Single straight attack still touches it in
// the 0.1 s it lingers after its first hit.
INSTANTIATE_TEST_SUITE_P(, AttackFlight,
                         testing::Values(FlightCase{"SingleStraightDamagesOnlyTheFirstOfTwo",
                                                    MoveType::Straight,
                                                    AttackType::Single,
                                                    {3.0f, 0.0f, 0.0f},
                                                    {{1.0f, 0.0f, 0.0f}, {1.3f, 0.0f, 0.0f}},
                                                    90,
                                                    {1, 0}},
                                         FlightCase{"RangeStraightDamagesBothOnceHoweverLongItOverlaps",
                                                    MoveType::Straight,
                                                    AttackType::Range,
                                                    {3.0f, 0.0f, 0.0f},
                                                    {{1.0f, 0.0f, 0.0f}, {1.3f, 0.0f, 0.0f}},
                                                    90,
                                                    {1, 1}},
                                         FlightCase{"RangeBoomerangDamagesOnTheWayOutAndBack",
                                                    MoveType::Boomerang,
                                                    AttackType::Range,
                                                    {1.5f, 0.0f, 0.0f},
                                                    {{1.5f, 0.0f, 0.0f}},
                                                    150,
                                                    {2}},
                                         FlightCase{"SingleBoomerangDamagesOneOnTheWayOutAndOneBack",
                                                    MoveType::Boomerang,
                                                    AttackType::Single,
                                                    {1.5f, 0.0f, 0.0f},
                                                    {{1.5f, 0.0f, 0.0f}},
                                                    150,
                                                    {2}},
                                         FlightCase{"ParabolaLandsOnItsTarget",
                                                    MoveType::Parabola,
                                                    AttackType::Single,
                                                    {2.0f, 0.0f, 0.0f},
                                                    {{2.0f, 0.0f, 0.0f}},
                                                    90,
                                                    {1}},
                                         FlightCase{"DirectStrikesItsTargetOnce",
                                                    MoveType::Direct,
                                                    AttackType::Range,
                                                    {2.5f, 0.5f, 0.0f},
                                                    {{2.5f, 0.5f, 0.0f}},
                                                    120,
                                                    {1}},
                                         FlightCase{"StraightPassesWideOfAnEnemyOffItsLine",
                                                    MoveType::Straight,
                                                    AttackType::Range,
                                                    {3.0f, 0.0f, 0.0f},
                                                    {{1.5f, 1.0f, 0.0f}},
                                                    90,
                                                    {0}}),
                         [](const testing::TestParamInfo<FlightCase>& info) {
                             // The name is used as it stands, and googletest refuses names with
                             // spaces or punctuation.
                             return std::string(info.param.name);
                         });

class PlayerAttack : public PlayerAttackScene {};

// Follows one hit through its three results: the damage handed to the target, the effect asked
// for, and the number shown over the target. The fractional damage tells the first and last apart,
// because the target must get 27.9 while the text reads 27.
TEST_F(PlayerAttack, ACountedHitShowsTheEffectBetweenAttackAndTargetAndTheWholeDamageOnTheTarget) {
    RecordingDamageable& enemy = Enemy(7, {1.0f, 0.0f, 0.0f});
    Throw(Param(Sword, AttackType::Range, MoveType::Straight, 27.9f),
          Start() + engine::Vector3{3.0f, 0.0f, 0.0f});
    // Stops on the first frame with a hit, so the counts below belong to that contact. The limit
    // of 60 frames turns a miss into a failure at the next line instead of an endless loop.
    FramesUntil([&enemy] { return !enemy.taken.empty(); }, 60);
    ASSERT_EQ(enemy.taken, std::vector<float>{27.9f}) << "the target takes the damage as it is";

    ASSERT_EQ(hitEffects->calls.size(), 1u);
    const auto& effect = hitEffects->calls[0];
    EXPECT_EQ(effect.Parent, &Locator(LocatorType::Effect));
    EXPECT_EQ(effect.AssetAddress, PlayerAttackPresenter::HitEffectAddress);
    const engine::Vector3 enemyAt = enemy.GetTransform().Position();
    // The throw is level and the enemy stands on its line, so a point between the two shares the
    // enemy's y and has an x strictly between the start and the enemy.
    EXPECT_NEAR(effect.WorldPosition.y, enemyAt.y, 1e-4f);
    EXPECT_GT(effect.WorldPosition.x, Start().x) << "between the attack and the target";
    EXPECT_LT(effect.WorldPosition.x, enemyAt.x);

    Frames(2); // the number's asset loads
    const auto numbers = DamageNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->DamageText()->GetText(), "27") << "truncated to a whole number";
    // The number's local position is measured in the locator's space, so the enemy's world
    // position is brought into that space before subtracting. The result is in canvas units, not
    // world units, and is checked against a box, 50 to either side and up to 30 above, since the
    // number has no single fixed spot.
    const engine::Vector3 offset = numbers[0]->GetTransform().LocalPosition() -
                                   Locator(LocatorType::DamageText).InverseTransformPoint(enemyAt);
    EXPECT_GE(offset.x, -50.0f);
    EXPECT_LT(offset.x, 50.0f);
    EXPECT_GE(offset.y, 0.0f) << "on the target, not at the hit point";
    EXPECT_LT(offset.y, 30.0f);
}

// A new attack must not be able to hit anything while it waits at its start without a target. The
// collider goes on once a target is set and the motion has run a frame.
TEST_F(PlayerAttack, StartsUnderItsLocatorWithTheColliderOffUntilTheMotionSwitchesItOn) {
    // Calls the factory directly because Throw sets the target at once, and the state between
    // creation and aiming could then not be seen.
    auto task = Factory().Create(Param(Sword, AttackType::Single, MoveType::Straight), {});
    FramesUntil([&task] { return task.IsDone(); }, 10);
    auto made = task.Result();
    ASSERT_TRUE(made.View);
    EXPECT_EQ(made.View->GetTransform().Parent(), &Locator(LocatorType::PlayerAttack));
    EXPECT_EQ(made.View->GetTransform().Position(), Start());
    engine::Collider2D* collider = made.View->Collision()->Collider();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->Enabled());
    // The state's value and the collider are checked separately, before and after aiming, so a
    // break in the link that carries the value to the component shows up as well as a wrong value.
    EXPECT_FALSE(made.State->CollisionEnabled().Value());

    made.State->SetTargetPosition(Start() + engine::Vector3{2.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(made.State->CollisionEnabled().Value());
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(PlayerAttack, PlaysTheCardsSoundOnceWhenThrown) {
    SoundManager* sounds = ApplicationManager::SoundManager();
    ASSERT_NE(sounds, nullptr);
    const std::string name(SoundUtility::SoundNameOf(SoundEffectId::SE_ThrowWeapon));
    // Starting from no player with this name is what lets the single player found after the throw
    // be credited to that throw.
    ASSERT_TRUE(sounds->FindPlayersBySoundName(name).empty());

    auto made = Throw(Param(Sword, AttackType::Range, MoveType::Straight),
                      Start() + engine::Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(sounds->FindPlayersBySoundName(name).size(), 1u);
    Frames(20);
    // An upper bound, because the sound may have ended within these 20 frames; none or one is
    // right, and two would mean a replay.
    EXPECT_LE(sounds->FindPlayersBySoundName(name).size(), 1u) << "not played again while it flies";

    // The first throw's player may or may not still be there, so after the second throw the count
    // is checked only for at least one.
    Throw(Param(Sword, AttackType::Range, MoveType::Straight), Start() + engine::Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_GE(sounds->FindPlayersBySoundName(name).size(), 1u) << "each throw plays it";
}

// The target is taken once. Later changes to the state's target must reach neither the motion nor
// the count of targets the view has accepted.
TEST_F(PlayerAttack, KeepsItsFirstTargetWhenTheEnemyMoves) {
    const engine::Vector3 first = Start() + engine::Vector3{3.0f, 0.0f, 0.0f};
    auto made = Throw(Param(Sword, AttackType::Range, MoveType::Straight), first);
    // These frames let the flight start on the first target, so the two changes that follow arrive
    // in mid-flight.
    Frames(3);
    // One new target lies straight up and the other behind and below. Following either would take
    // y off the first line or pull x back, and the last two checks would notice.
    made.State->SetTargetPosition(Start() + engine::Vector3{0.0f, 3.0f, 0.0f});
    made.State->SetTargetPosition(Start() + engine::Vector3{-1.0f, -1.0f, 0.0f});
    Frames(30);
    ASSERT_TRUE(made.View);
    EXPECT_EQ(made.View->TargetSetCount(), 2) << "the initial zero and the first real target";
    EXPECT_EQ(made.View->Motion()->TargetPosition(), first);
    const engine::Vector3 at = made.View->GetTransform().Position();
    EXPECT_NEAR(at.y, Start().y, 1e-3f) << "still on its first line";
    // 33 frames, about 0.55 s, have passed since the first target was set, and the attack must be
    // more than 2 units out by then.
    EXPECT_GT(at.x, Start().x + 2.0f);
}

// There is no enemy in the scene, so no hit can cut the flight short and its time alone ends it.
// The target is just 1 unit away, which shows that reaching it does not end a straight flight.
TEST_F(PlayerAttack, EndsItsFlightByDestroyingItselfAndItsState) {
    auto made = Throw(Param(Sword, AttackType::Range, MoveType::Straight),
                      Start() + engine::Vector3{0.0f, 1.0f, 0.0f});
    // 295 frames are about 4.92 s, and the 10 that follow make about 5.08 s, so the two checks
    // close in on 5 s with five frames to spare on each side.
    Frames(295);
    EXPECT_TRUE(made.View) << "a straight attack flies for 5 s";
    EXPECT_FALSE(made.State->CollisionEnabled().IsDisposed());
    Frames(10);
    EXPECT_FALSE(made.View);
    // `made` still holds the state after the view is destroyed, so its properties can be asked
    // whether they were disposed.
    EXPECT_TRUE(made.State->CollisionEnabled().IsDisposed());
    EXPECT_TRUE(made.State->TargetPosition().IsDisposed());
}

struct SpinCase {
    const char* name;
    float rotateSpeed;
    bool unitClockPaused;
    // Signed as the z angle is, with clockwise negative: -60 times the rotate speed for each
    // second of a running clock, so speed -2 gives +120.
    float degreesAfterOneSecond;
};

class AttackSpin : public PlayerAttackScene, public testing::WithParamInterface<SpinCase> {};

TEST_P(AttackSpin, TurnsTheImageBySixtyDegreesPerRotateSpeedClockwiseOnTheUnitClock) {
    const SpinCase& c = GetParam();
    // Set in each case, false included, and before the throw, so the result does not depend on how
    // the clock stood earlier.
    BattleClocks::UnitClock().SetPaused(c.unitClockPaused);
    auto made = Throw(Param(Sword, AttackType::Range, MoveType::Direct, 1.0f, c.rotateSpeed),
                      Start() + engine::Vector3{1.0f, 0.0f, 0.0f});
    ASSERT_TRUE(made.View);
    // Read as a base because creating the attack has already stepped frames; the test measures the
    // turn over the next 60 frames, not the angle since creation.
    const float before = made.View->ImageEuler().z;
    Frames(60);
    ASSERT_TRUE(made.View);
    const float turned = made.View->ImageEuler().z;
    EXPECT_NEAR(turned - before, c.degreesAfterOneSecond, 0.05f);
    EXPECT_EQ(made.View->ImageEuler().x, 0.0f);
    EXPECT_EQ(made.View->ImageEuler().y, 0.0f);
    // The image shows the accumulated turn, read back in [0, 360).
    const float shown = made.View->AttackImage()->LocalEulerAngles().z;
    // fmod keeps the sign of its first argument, so a single call would leave -60 negative. Adding
    // 360 and reducing again gives 300, while 120 goes to 480 and back to 120.
    const float expected = std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
    // Angles either side of the wrap are close though their difference is large: 359.99 against
    // 0.01 is 359.98 apart, and the smaller of that and its rest to 360 is the true 0.02.
    const float apart = std::fabs(shown - expected);
    EXPECT_LT(std::min(apart, 360.0f - apart), 0.05f) << shown << " vs " << expected;
}

// The paused case asks for speed 3, which would turn the image 180 degrees in the second if the
// clock ran, so a spin that ignores the pause cannot slip inside the tolerance.
INSTANTIATE_TEST_SUITE_P(, AttackSpin,
                         testing::Values(SpinCase{"SpeedOneTurnsSixtyClockwise", 1.0f, false, -60.0f},
                                         SpinCase{"SpeedZeroLeavesItUnturned", 0.0f, false, 0.0f},
                                         SpinCase{"NegativeSpeedTurnsCounterClockwise", -2.0f, false, 120.0f},
                                         SpinCase{"APausedUnitClockStopsTheSpin", 3.0f, true, 0.0f}),
                         [](const testing::TestParamInfo<SpinCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace Orrin::Game::Quillon::Battle

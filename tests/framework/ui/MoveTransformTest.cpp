/*
 * Checks a component that moves a target transform to a goal over a set time, with easing, an arc
 * and a sine offset, and that can switch off the target's physics meanwhile. The fixture makes
 * target, goal and mover, and each test adjusts the mover's public fields before the first frame
 * starts it. Frames of 1/64 s make a one-second move take 64 moving frames, and the completion
 * event follows in frame 65. Later cases move, lose or replace the ends during the move, or run it
 * again.
 */
#include "framework/ui/MoveTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using KestrelFramework::Fw::MoveTransform;

// For values that come out of the curve and rotation maths; where a move must end exactly on the
// goal, the tests compare with EXPECT_EQ.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A target at the origin, a goal 10 units along x, and the move on an object of its own. Frames of
// 1/64 s, so that whole numbers of frames land exactly on the times the cases name.
class MoveTransformTest : public enginetest::EngineFixture {
protected:
    static constexpr float kFrame = kFrame64;

    MoveTransformTest() {
        target = &SceneObject::Create("Target");
        goal = &SceneObject::Create("Goal");
        goal->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    }
    // Added with its settings, before its start; onComplete counts into `completions`.
    MoveTransform& Place(float totalTime) {
        move = &SceneObject::Create("Mover").AddComponent<MoveTransform>();
        // No frame has run when Place() returns, so a test can still change any setting before the
        // start reads it.
        move->targetTransform = &target->GetTransform();
        move->goalTransform = &goal->GetTransform();
        move->totalTime = totalTime;
        move->onComplete.AddListener([this] { ++completions; });
        return *move;
    }
    void Frames(int count) { Steps(count, kFrame); }
    Vector3 TargetPosition() const { return target->GetTransform().Position(); }

    SceneObject* target = nullptr;
    SceneObject* goal = nullptr;
    MoveTransform* move = nullptr;
    // Counts events, so a completion raised twice is seen as well as a missing one.
    int completions = 0;
};

// Start and completion fall into one frame, so the physics is switched off and restored within it.
// The target stays at the origin although the goal is at x 10, and three more frames add no second
// completion.
TEST_F(MoveTransformTest, ZeroTotalTimeCompletesInTheFirstFrameWithoutMovingAndUndoesThePhysics) {
    auto& body = target->AddComponent<engine::Rigidbody2D>();
    auto& collider = target->AddComponent<engine::BoxCollider2D>();
    MoveTransform& zero = Place(0.0f);
    zero.rigidBodyOff = true;
    zero.colliderOff = true;
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(zero.active);
    EXPECT_EQ(TargetPosition(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(collider.Enabled());
    Frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(MoveTransformTest, ReachesTheGoalWhenTheTimeIsUpAndCompletesInTheNextFrame) {
    Place(1.0f);
    // 63/64 s, one frame short of the end.
    Frames(63);
    EXPECT_LT(TargetPosition().x, 10.0f);
    engine::Time::SetTimeScale(0.0f); // game time stands still, and so does the move
    Frames(5);
    EXPECT_LT(TargetPosition().x, 10.0f);
    engine::Time::SetTimeScale(1.0f);
    // The 64th moving frame, as the five with a time scale of 0 did not count. The target is
    // exactly on the goal, but the event and the change of `active` wait for the next frame.
    Frames(1);
    EXPECT_EQ(TargetPosition(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(move->active);
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move->active);
}

// Where the target is after so many frames of a one-second move from the origin to (10, 0, 0).
struct PathCase {
    const char* name;
    // Progress is p = t^easingRate, with t running from 0 to 1.
    float easingRate;
    // Added to the straight line in full at p = 0.5 and not at all at the ends. The checked points
    // fit a weight of 4p(1 - p): p = 0.25 gives 0.75, so an arc of 2 adds 1.5.
    Vector3 halfwayPoint;
    Vector3 sinOffset;
    // Counts half waves over the move; sinOffset is scaled by sin(p * sinFrequency * pi). With 2,
    // p = 0.25 gives 1 and p = 0.75 gives -1. With 1.5 the move ends at sin(1.5 pi) = -1, so the
    // target stops 1 below the goal.
    float sinFrequency;
    // Must be in ascending order of frames, because the test only steps forward.
    std::vector<std::pair<int, Vector3>> checks; // frame (1/64 s) -> position
};

class MoveTransformPathTest : public MoveTransformTest, public testing::WithParamInterface<PathCase> {};

TEST_P(MoveTransformPathTest, FollowsTheCurve) {
    const PathCase& path = GetParam();
    MoveTransform& moving = Place(1.0f);
    moving.easingRate = path.easingRate;
    moving.halfwayPoint = path.halfwayPoint;
    moving.sinOffset = path.sinOffset;
    moving.sinFrequency = path.sinFrequency;
    int frame = 0;
    for (const auto& [at, expected] : path.checks) {
        // Frame numbers count from the start, so only the difference is run: 16, then 48, takes 32
        // more.
        Frames(at - frame);
        frame = at;
        SCOPED_TRACE("frame " + std::to_string(at));
        ExpectNear(TargetPosition(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, MoveTransformPathTest,
    testing::Values(
        // p = 0.5^2 = 0.25: a quarter of the way, and 0.75 of the arc.
        PathCase{"EasingTwoAtHalfTime", 2.0f, {0.0f, 4.0f, 0.0f}, {}, 0.0f, {{32, {2.5f, 3.0f, 0.0f}}}},
        PathCase{"ArcIsFullHalfwayAndGoneAtTheEnd",
                 1.0f,
                 {0.0f, 2.0f, 0.0f},
                 {},
                 0.0f,
                 {{16, {2.5f, 1.5f, 0.0f}}, {32, {5.0f, 2.0f, 0.0f}}, {64, {10.0f, 0.0f, 0.0f}}}},
        PathCase{"TwoHalfWavesEndOnTheGoal",
                 1.0f,
                 {},
                 {0.0f, 1.0f, 0.0f},
                 2.0f,
                 {{16, {2.5f, 1.0f, 0.0f}}, {48, {7.5f, -1.0f, 0.0f}}, {64, {10.0f, 0.0f, 0.0f}}}},
        PathCase{"OneAndAHalfWavesEndBelowTheGoal",
                 1.0f,
                 {},
                 {0.0f, 1.0f, 0.0f},
                 1.5f,
                 {{64, {10.0f, -1.0f, 0.0f}}}}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(MoveTransformTest, RotationAndScaleFollowWhenAskedAndPositionCanStay) {
    goal->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    goal->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    MoveTransform& moving = Place(1.0f);
    // The goal is still at x 10, so a target that stays at the origin proves the position was left
    // out.
    moving.ignorePosition = true;
    moving.ignoreRotation = false;
    moving.ignoreScale = false;
    // Half the time: the scale is halfway from 1 to 3 and the angle halfway from 0 to 90.
    Frames(32);
    EXPECT_EQ(TargetPosition(), Vector3(0.0f, 0.0f, 0.0f));
    ExpectNear(target->GetTransform().LocalScale(), {2.0f, 2.0f, 2.0f});
    EXPECT_NEAR(target->GetTransform().EulerAngles().z, 45.0f, 1e-3f);
    Frames(32);
    EXPECT_NEAR(target->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(target->GetTransform().LocalScale(), {3.0f, 3.0f, 3.0f});
}

// The body and the collider during the move and after it, by how they were found.
struct PhysicsCase {
    const char* name;
    bool kinematicBefore;
    bool colliderEnabledBefore;
    bool kinematicDuring;
    bool colliderEnabledDuring;
};

class MoveTransformPhysicsTest : public MoveTransformTest, public testing::WithParamInterface<PhysicsCase> {};

TEST_P(MoveTransformPhysicsTest, HandsTheBodyAndColliderBackAsFound) {
    const PhysicsCase& physics = GetParam();
    auto& body = target->AddComponent<engine::Rigidbody2D>();
    body.SetKinematic(physics.kinematicBefore);
    auto& collider = target->AddComponent<engine::BoxCollider2D>();
    collider.SetEnabled(physics.colliderEnabledBefore);
    MoveTransform& moving = Place(0.5f);
    moving.rigidBodyOff = true;
    moving.colliderOff = true;
    // 10 of the 32 moving frames, so the physics is seen in its switched-off state.
    Frames(10);
    EXPECT_EQ(body.IsKinematic(), physics.kinematicDuring);
    EXPECT_EQ(collider.Enabled(), physics.colliderEnabledDuring);
    // 40 frames in all, past the completion in frame 33.
    Frames(30);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(body.IsKinematic(), physics.kinematicBefore);
    EXPECT_EQ(collider.Enabled(), physics.colliderEnabledBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, MoveTransformPhysicsTest,
    testing::Values(PhysicsCase{"FreeBodyEnabledCollider", false, true, true, false},
                    PhysicsCase{"KinematicBodyLeftAlone", true, true, true, false},
                    PhysicsCase{"DisabledColliderStaysDisabled", false, false, true, false}),
    [](const testing::TestParamInfo<PhysicsCase>& info) { return std::string(info.param.name); });

TEST_F(MoveTransformTest, AMovingGoalIsFollowedToWhereItIsInTheLastMovingFrame) {
    Place(0.5f);
    for (int frame = 1; frame <= 32; ++frame) {
        // Set before each frame, so the last moving frame sees the goal at y = 0.25 * 32 = 8, and
        // that is where the target must end.
        goal->GetTransform().SetPosition({10.0f, 0.25f * frame, 0.0f});
        Frames(1);
    }
    EXPECT_EQ(TargetPosition(), Vector3(10.0f, 8.0f, 0.0f));
    // Too late to matter: the frame that completes the move no longer changes the position.
    goal->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(TargetPosition(), Vector3(10.0f, 8.0f, 0.0f));
}

TEST_F(MoveTransformTest, ResetMoveAloneStaysIdleWhileActiveAndResetMoveRunsAgainFromHere) {
    Place(1.0f);
    // 64 moving frames and the one that completes.
    Frames(65);
    ASSERT_EQ(completions, 1);
    goal->GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
    // Resets the move but leaves `active` false, so ten frames pass without motion.
    move->ResetMove();
    Frames(10);
    EXPECT_EQ(TargetPosition(), Vector3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(completions, 1);

    move->active = true;
    // The new start is where the target stands now, x 10, so half the time on the way to 20 gives
    // 15.
    move->ResetMove();
    Frames(32);
    ExpectNear(TargetPosition(), {15.0f, 0.0f, 0.0f});
    // With the 32 before, 65 frames again: the second run takes its full time and completes once.
    Frames(33);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(TargetPosition(), Vector3(20.0f, 0.0f, 0.0f));
}

TEST_F(MoveTransformTest, ASecondCompletionDoesNotRestoreTheColliderAgain) {
    auto& collider = target->AddComponent<engine::BoxCollider2D>();
    MoveTransform& moving = Place(0.25f);
    moving.colliderOff = true;
    // 0.25 s is 16 frames, and the 17th completes and enables the collider again.
    Frames(17);
    ASSERT_EQ(completions, 1);
    ASSERT_TRUE(collider.Enabled());
    // Someone else switches it off; finishing again without ResetMove must leave that alone.
    collider.SetEnabled(false);
    // The time is already used up without ResetMove(), so the very next frame completes again.
    moving.active = true;
    Frames(1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(collider.Enabled());
}

// The field itself is corrected to 0, which is why five frames give just one warning.
TEST_F(MoveTransformTest, NegativeEasingRateIsTakenAsZeroWithOneLogLine) {
    engine::LogCapture log;
    MoveTransform& moving = Place(1.0f);
    moving.easingRate = -2.0f;
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "easingRate"), 1u);
    EXPECT_EQ(moving.easingRate, 0.0f);
    EXPECT_EQ(TargetPosition(), Vector3(10.0f, 0.0f, 0.0f)); // t^0 is 1 from the first frame
}

TEST_F(MoveTransformTest, MissingTargetIsLoggedOnceAndPickedUpWhenSet) {
    engine::LogCapture log;
    auto& collider = target->AddComponent<engine::BoxCollider2D>();
    MoveTransform& moving = Place(1.0f);
    moving.colliderOff = true;
    moving.targetTransform = nullptr;
    // Eight frames without a target log one error, not eight, and leave the collider alone.
    Frames(8);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "target is missing"), 1u);
    EXPECT_TRUE(collider.Enabled());

    target->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    moving.targetTransform = &target->GetTransform();
    Frames(1);
    EXPECT_FALSE(collider.Enabled()); // its start is recorded when it turns up
    // Its start is taken at x 2, but the move's time has run on meanwhile: frame 9 puts it near 2
    // + 8 * 9/64 = 3.125.
    EXPECT_GT(TargetPosition().x, 2.0f);
    // 8 + 1 + 55 = 64 frames, so the move ends on time despite the late target.
    Frames(55);
    ExpectNear(TargetPosition(), {10.0f, 0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(collider.Enabled());
}

TEST_F(MoveTransformTest, GoalLostWhileMovingIsLoggedOnceAndANewOneIsFollowed) {
    engine::LogCapture log;
    Place(1.0f);
    Frames(16);
    SceneObject::Destroy(*goal);
    Frames(1); // it goes at the end of this frame
    // The goal was still there in frame 17, so this is the last position the move could reach
    // before losing it.
    const Vector3 reached = TargetPosition();
    // Without a goal the target holds still, and the loss is logged once for all of these frames.
    Frames(7);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "goal is missing"), 1u);
    EXPECT_EQ(TargetPosition(), reached);

    SceneObject& other = SceneObject::Create("OtherGoal");
    other.GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    move->goalTransform = &other.GetTransform();
    // 16 + 1 + 7 + 40 = 64: time kept running without a goal, and the move ends on the new one at
    // the planned moment.
    Frames(40);
    ExpectNear(TargetPosition(), {0.0f, 10.0f, 0.0f});
    SceneObject::Destroy(other);
    // Frame 65 completes the move, so losing this goal afterwards must not add a second error.
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "goal is missing"), 1u); // completed: nothing moves
    EXPECT_EQ(completions, 1);
}

} // namespace

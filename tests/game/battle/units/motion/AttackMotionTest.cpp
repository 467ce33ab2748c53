#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/BoomerangAttackMotion.h"
#include "game/battle/units/motion/CreateAttackMotion.h"
#include "game/battle/units/motion/DirectAttackMotion.h"
#include "game/battle/units/motion/ParabolaAttackMotion.h"
#include "game/battle/units/motion/StraightAttackMotion.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::Vector3;

// 1/64 s frames add up exactly in float, so 5 s of lifetime are exactly 320 frames.
constexpr float Frame = 1.0f / 64.0f;
constexpr Vector3 Start{1.0f, 2.0f, 0.5f};

struct Checkpoint {
    float time; // unit clock seconds since the motion was made
    Vector3 position;
};

struct MotionCase {
    std::string name;
    MoveType moveType;
    AttackType attackType;
    Vector3 target;
    std::optional<float> hitAt; // unit clock time of the frame whose tick is followed by OnHit
    float collisionOnAt;
    std::optional<float> collisionOffAt;
    std::optional<float> hitResetAt;
    float endsAt;
    std::vector<Checkpoint> checkpoints;
};

void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.name;
}

class MotionClock : public enginetest::EngineFixture {
protected:
    MotionClock() { BattleClocks::ResetAll(); }
    ~MotionClock() override {
        cts.Cancel();
        BattleClocks::ResetAll();
    }

    engine::Transform& Attack(Vector3 position = Start) {
        engine::SceneObject& object = engine::SceneObject::Create("Attack");
        object.GetTransform().SetPosition(position);
        return object.GetTransform();
    }
    AttackMotion::EventCallback Recorder() {
        return [this](AttackMotionEvent e) { events.push_back(e); };
    }

    engine::CancellationTokenSource cts;
    std::vector<AttackMotionEvent> events;
};

// What the motion did over one run, read back in unit clock time.
struct MotionRun {
    std::vector<std::pair<AttackMotionEvent, float>> events;
    std::optional<float> endedAt;
    bool frozenWhilePaused = true;
};

class AttackMotionTable : public MotionClock, public testing::WithParamInterface<MotionCase> {};

// The summary table of the four motions: when each switches its collider, how a hit changes its
// lifetime, when it ends and where it is along the way. Every run also pauses the unit clock for
// 20 frames early in the flight: nothing moves, no lifetime or timer runs down, and every time
// below is unit clock time, so the pause shifts nothing.
TEST_P(AttackMotionTable, FollowsTheSummaryOnTheUnitClockAndStandsStillWhilePaused) {
    const MotionCase& c = GetParam();
    BattleClock& clock = BattleClocks::UnitClock();
    engine::Transform& moved = Attack();
    std::unique_ptr<AttackMotion> motion =
        CreateAttackMotion(c.moveType, moved, c.attackType, Recorder(), cts.Token());
    motion->SetTarget(c.target);

    constexpr int PauseFrom = 20;
    constexpr int PauseFrames = 20;
    float clockTime = 0.0f;
    MotionRun run;
    std::size_t eventsSeen = 0;
    std::size_t nextCheckpoint = 0;
    for (int frame = 1; frame <= 400 + PauseFrames && !run.endedAt; ++frame) {
        const bool paused = frame >= PauseFrom && frame < PauseFrom + PauseFrames;
        if (frame == PauseFrom) {
            clock.SetPaused(true);
        }
        if (frame == PauseFrom + PauseFrames) {
            clock.SetPaused(false);
        }
        const Vector3 before = moved.Position();
        const float lifetimeBefore = motion->Lifetime();
        Step(Frame);
        clockTime += clock.DeltaTime();
        if (motion->Tick()) {
            run.endedAt = clockTime;
        }
        if (paused) {
            run.frozenWhilePaused = run.frozenWhilePaused && moved.Position() == before &&
                                    motion->Lifetime() == lifetimeBefore && events.size() == eventsSeen;
        }
        for (; eventsSeen < events.size(); ++eventsSeen) {
            run.events.emplace_back(events[eventsSeen], clockTime);
        }
        if (c.hitAt && clockTime == *c.hitAt && !paused) {
            motion->OnHit();
            for (; eventsSeen < events.size(); ++eventsSeen) {
                run.events.emplace_back(events[eventsSeen], clockTime);
            }
        }
        if (nextCheckpoint < c.checkpoints.size() && clockTime == c.checkpoints[nextCheckpoint].time &&
            !paused) {
            const Vector3 expected = c.checkpoints[nextCheckpoint].position;
            EXPECT_NEAR(moved.Position().x, expected.x, 1e-4f) << "at " << clockTime;
            EXPECT_NEAR(moved.Position().y, expected.y, 1e-4f) << "at " << clockTime;
            EXPECT_NEAR(moved.Position().z, expected.z, 1e-4f) << "at " << clockTime;
            ++nextCheckpoint;
        }
    }

    EXPECT_EQ(nextCheckpoint, c.checkpoints.size()) << "a checkpoint was never reached";
    EXPECT_TRUE(run.frozenWhilePaused);
    ASSERT_TRUE(run.endedAt.has_value());
    EXPECT_FLOAT_EQ(*run.endedAt, c.endsAt);
    std::vector<std::pair<AttackMotionEvent, float>> expected{
        {AttackMotionEvent::CollisionOn, c.collisionOnAt}};
    if (c.hitResetAt) {
        expected.emplace_back(AttackMotionEvent::HitReset, *c.hitResetAt);
    }
    if (c.collisionOffAt) {
        expected.emplace_back(AttackMotionEvent::CollisionOff, *c.collisionOffAt);
    }
    EXPECT_EQ(run.events, expected);
}

constexpr float At(int frames) {
    return static_cast<float>(frames) * Frame;
}

// The target lies 3 units right of the start, level with it.
constexpr Vector3 Target{Start.x + 3.0f, Start.y, Start.z};

INSTANTIATE_TEST_SUITE_P(
    Summary, AttackMotionTable,
    testing::Values(
        // Straight: on at the first tick, 5 u/s along the throw; a Single hit leaves 0.1 s, so a
        // hit at 1.25 s ends at the first tick past 1.35 s (7 frames later); a Range one flies 5 s.
        MotionCase{
            "StraightSingle",
            MoveType::Straight,
            AttackType::Single,
            Target,
            At(80),
            At(1),
            std::nullopt,
            std::nullopt,
            At(87),
            {{At(64), {Start.x + 5.0f, Start.y, Start.z}}, {At(80), {Start.x + 6.25f, Start.y, Start.z}}}},
        MotionCase{"StraightRange",
                   MoveType::Straight,
                   AttackType::Range,
                   Target,
                   At(80),
                   At(1),
                   std::nullopt,
                   std::nullopt,
                   5.0f,
                   {{At(256), {Start.x + 20.0f, Start.y, Start.z}}}},
        // Parabola: passes 0.15 left of the target, level with it, 1 s after it was thrown; its
        // velocity is (2.85, 7.3575): at its top (0.5 s) it is 7.3575 x 0.5 - 14.715 x 0.125 up.
        MotionCase{"ParabolaSingle",
                   MoveType::Parabola,
                   AttackType::Single,
                   Target,
                   At(80),
                   At(1),
                   std::nullopt,
                   std::nullopt,
                   At(87),
                   {{At(32), {Start.x + 1.425f, Start.y + 1.839375f, Start.z}},
                    {At(64), {Start.x + 2.85f, Start.y, Start.z}}}},
        MotionCase{"ParabolaRange",
                   MoveType::Parabola,
                   AttackType::Range,
                   Target,
                   At(80),
                   At(1),
                   std::nullopt,
                   std::nullopt,
                   5.0f,
                   {{At(128), {Start.x + 5.7f, Start.y - 14.715f, Start.z}}}},
        // Boomerang: out to 2 units past the target in 1 s, the registry emptied at the first step
        // past the turn (exactly half way raises nothing), home when its 2 s timer completes, which
        // the tick of that same frame reports; a hit changes nothing.
        MotionCase{"Boomerang",
                   MoveType::Boomerang,
                   AttackType::Single,
                   Target,
                   At(40),
                   At(1),
                   std::nullopt,
                   At(65),
                   At(128),
                   {{At(32), {Start.x + 2.5f, Start.y, Start.z}},
                    {At(64), {Start.x + 5.0f, Start.y, Start.z}},
                    {At(96), {Start.x + 2.5f, Start.y, Start.z}},
                    {At(128), Start}}},
        // Direct: on the target from its first tick; its collider comes on once 0.01 s has passed,
        // which a 1/64 s frame already has, goes off at the first contact, and it lasts 5 s.
        MotionCase{"Direct",
                   MoveType::Direct,
                   AttackType::Single,
                   Target,
                   At(80),
                   At(1),
                   At(80),
                   std::nullopt,
                   5.0f,
                   {{At(1), Target}, {At(100), Target}}}),
    [](const testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A zero flight distance or a flight time of 0 or less is an instant move, never a NaN position.
struct InstantCase {
    std::string name;
    MoveType moveType;
    Vector3 target;
    AttackMotionSettings settings;
    Vector3 afterFirstFrame;
    std::vector<AttackMotionEvent> events; // after the first frame's tick
    bool endsAtOnce = false;               // the first tick already reports the end
};

void PrintTo(const InstantCase& c, std::ostream* os) {
    *os << c.name;
}

AttackMotionSettings With(float AttackMotionSettings::*field, float value) {
    AttackMotionSettings settings;
    settings.*field = value;
    return settings;
}

class InstantMotion : public MotionClock, public testing::WithParamInterface<InstantCase> {};

TEST_P(InstantMotion, LandsAtOnceOnAFinitePosition) {
    const InstantCase& c = GetParam();
    engine::Transform& moved = Attack();
    std::unique_ptr<AttackMotion> motion =
        CreateAttackMotion(c.moveType, moved, AttackType::Single, Recorder(), cts.Token(), c.settings);
    motion->SetTarget(c.target);
    Step(Frame);
    EXPECT_EQ(motion->Tick(), c.endsAtOnce);
    EXPECT_TRUE(Finite(moved.Position()));
    EXPECT_NEAR(moved.Position().x, c.afterFirstFrame.x, 1e-5f);
    EXPECT_NEAR(moved.Position().y, c.afterFirstFrame.y, 1e-5f);
    EXPECT_EQ(events, c.events);
    for (int i = 0; i < 10; ++i) {
        Step(Frame);
        motion->Tick();
        EXPECT_TRUE(Finite(moved.Position()));
    }
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Degenerate, InstantMotion,
    testing::Values(
        InstantCase{
            "StraightOntoItsStart", MoveType::Straight, Start, {}, Start, {AttackMotionEvent::CollisionOn}},
        InstantCase{"StraightAtANaNTarget",
                    MoveType::Straight,
                    {NaN, NaN, 0.0f},
                    {},
                    Start,
                    {AttackMotionEvent::CollisionOn}},
        InstantCase{
            "BoomerangOntoItsStart", MoveType::Boomerang, Start, {}, Start, {AttackMotionEvent::CollisionOn}},
        InstantCase{"ParabolaOfNoFlightTime",
                    MoveType::Parabola,
                    Target,
                    With(&AttackMotionSettings::ParabolaFlightTime, 0.0f),
                    {Target.x - 0.15f, Target.y, Start.z},
                    {AttackMotionEvent::CollisionOn}},
        InstantCase{"ParabolaOfNegativeFlightTime",
                    MoveType::Parabola,
                    Target,
                    With(&AttackMotionSettings::ParabolaFlightTime, -1.0f),
                    {Target.x - 0.15f, Target.y, Start.z},
                    {AttackMotionEvent::CollisionOn}},
        // The whole flight in the timer's first step: out, turned (registry emptied) and home.
        InstantCase{"BoomerangOfNoDuration",
                    MoveType::Boomerang,
                    Target,
                    With(&AttackMotionSettings::BoomerangDuration, 0.0f),
                    Start,
                    {AttackMotionEvent::HitReset, AttackMotionEvent::CollisionOn},
                    true},
        InstantCase{"DirectWithNoDelay",
                    MoveType::Direct,
                    Target,
                    With(&AttackMotionSettings::DirectCollisionDelay, 0.0f),
                    Target,
                    {AttackMotionEvent::CollisionOn}}),
    [](const testing::TestParamInfo<InstantCase>& info) { return info.param.name; });

TEST_F(MotionClock, AStraightAttackWithNoDirectionStaysTurnedByMinusNinetyDegrees) {
    engine::Transform& moved = Attack();
    StraightAttackMotion motion(moved, AttackType::Range, Recorder(), cts.Token());
    motion.SetTarget({Start.x + 0.000001f, Start.y, Start.z});
    EXPECT_EQ(motion.Direction(), Vector3::Zero());
    for (int i = 0; i < 64; ++i) {
        Step(Frame);
        motion.Tick();
    }
    EXPECT_EQ(moved.Position(), Start);
    EXPECT_FLOAT_EQ(moved.EulerAngles().z, 270.0f);
}

TEST_F(MotionClock, AStraightAttackPointsItsUpAxisAlongTheFlight) {
    engine::Transform& moved = Attack();
    StraightAttackMotion motion(moved, AttackType::Range, Recorder(), cts.Token());
    motion.SetTarget({Start.x, Start.y + 4.0f, Start.z}); // straight up: no turn
    Step(Frame);
    motion.Tick();
    EXPECT_NEAR(moved.EulerAngles().z, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.Position().y, Start.y + 5.0f * Frame, 1e-5f);
}

TEST_F(MotionClock, AFrameOfTwoSecondsOrMoreMovesAStraightAttackExactlyTenUnits) {
    BattleClock longFrames;
    longFrames.SetSpeedMultiplier(3.0f * 64.0f); // each 1/64 s frame is 3 s on this clock
    engine::Transform& moved = Attack({0.0f, 0.0f, 0.0f});
    StraightAttackMotion motion(moved, AttackType::Range, Recorder(), cts.Token(), {}, longFrames);
    motion.SetTarget({3.0f, 4.0f, 0.0f});
    Step(Frame);
    motion.Tick();
    EXPECT_NEAR(moved.Position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(moved.Position().y, 8.0f, 1e-5f);
}

TEST_F(MotionClock, AFirstTickDuringAPauseStartsTheMotionWithoutMovingIt) {
    BattleClocks::UnitClock().SetPaused(true);
    engine::Transform& moved = Attack();
    StraightAttackMotion motion(moved, AttackType::Single, Recorder(), cts.Token());
    motion.SetTarget(Target);
    Step(Frame);
    EXPECT_FALSE(motion.Tick());
    EXPECT_TRUE(motion.IsStarted());
    EXPECT_EQ(events, std::vector<AttackMotionEvent>{AttackMotionEvent::CollisionOn});
    EXPECT_EQ(moved.Position(), Start);
    EXPECT_EQ(motion.Lifetime(), 5.0f);
}

TEST_F(MotionClock, ADirectAttackStaysOffAfterItsFirstContact) {
    engine::Transform& moved = Attack();
    AttackMotionSettings slow;
    slow.DirectCollisionDelay = 0.05f; // four 1/64 s frames
    DirectAttackMotion motion(moved, AttackType::Range, Recorder(), cts.Token(), slow);
    motion.SetTarget(Target);
    for (int i = 0; i < 3; ++i) {
        Step(Frame);
        motion.Tick();
    }
    EXPECT_TRUE(events.empty());
    Step(Frame);
    motion.Tick();
    EXPECT_EQ(events, std::vector<AttackMotionEvent>{AttackMotionEvent::CollisionOn});
    motion.OnHit();
    for (int i = 0; i < 20; ++i) {
        Step(Frame);
        motion.Tick();
    }
    EXPECT_EQ(events, (std::vector<AttackMotionEvent>{AttackMotionEvent::CollisionOn,
                                                      AttackMotionEvent::CollisionOff}));
}

TEST_F(MotionClock, ABoomerangWhoseViewIsGoneStopsItsTimerWithoutFinishing) {
    engine::Transform& moved = Attack();
    auto motion = std::make_unique<BoomerangAttackMotion>(moved, AttackType::Range, Recorder(), cts.Token());
    motion->SetTarget(Target);
    Steps(10, Frame);
    const Vector3 at = moved.Position();
    cts.Cancel();
    Steps(200, Frame);
    EXPECT_EQ(moved.Position(), at);
    EXPECT_FALSE(motion->IsFinished());
    // A motion dropped while its timer still runs leaves the timer nothing to touch.
    engine::CancellationTokenSource other;
    auto dropped =
        std::make_unique<BoomerangAttackMotion>(moved, AttackType::Range, Recorder(), other.Token());
    dropped.reset();
    Steps(200, Frame);
    SUCCEED();
}

TEST_F(MotionClock, AnUnknownMoveTypeIsLoggedAndFliesStraight) {
    engine::LogCapture capture;
    engine::Transform& moved = Attack();
    auto motion = CreateAttackMotion(MoveType::Count, moved, AttackType::Range, Recorder(), cts.Token());
    EXPECT_NE(dynamic_cast<StraightAttackMotion*>(motion.get()), nullptr);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "unknown move type"), 1u);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

/*
 * Checks how a battle speed, a nesting pause count and a nesting hold count combine into the one
 * engine time scale. Any outstanding pause gives 0, otherwise any outstanding hold gives 1,
 * otherwise the stored battle speed applies. The scenario table runs lists of calls and compares
 * the engine scale and its write counter after each call, while the later tests cover the hold
 * cap, direct engine writes, bad input and the clock readings. The expected numbers count on a
 * start at speed 1 with no pause or hold outstanding.
 */
#include "game/time/GameTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

// One call and the engine scale expected right after it.
struct Op {
    std::string name;
    std::function<void()> call;
    float expectedScale;
};

// The lambda captures `value` by copy, because it runs long after this helper has returned.
Op Scale(float value, float expected) {
    return {"SetTimeScale(" + std::to_string(value) + ")", [value] { GameTime::SetTimeScale(value); },
            expected};
}
// `expected` is the combined scale after the call, not the pause state: unpausing while a hold is
// active still expects 1, not the battle speed.
Op Paused(bool pause, float expected) {
    return {pause ? "SetPaused(true)" : "SetPaused(false)", [pause] { GameTime::SetPaused(pause); },
            expected};
}
Op Hold(float expected) {
    return {"HoldNormalSpeed", [] { GameTime::HoldNormalSpeed(); }, expected};
}
Op Release(float expected) {
    return {"ReleaseNormalSpeed", [] { GameTime::ReleaseNormalSpeed(); }, expected};
}
Op ResetPause(float expected) {
    return {"ResetPause", [] { GameTime::ResetPause(); }, expected};
}
Op ResetHold(float expected) {
    return {"ResetNormalSpeedHold", [] { GameTime::ResetNormalSpeedHold(); }, expected};
}

// The operations run in order on the same state, so each expected scale depends on all the
// operations before it in the list.
struct Scenario {
    const char* name;
    std::vector<Op> ops;
};

class GameTimeScale : public testing::TestWithParam<Scenario> {};

// Every operation writes the engine scale exactly once, even when the value does not change.
TEST_P(GameTimeScale, EachCallWritesTheCombinedScaleOnce) {
    for (const Op& op : GetParam().ops) {
        SCOPED_TRACE(op.name);
        // Read again for each operation, so a call that writes twice or not at all fails under its
        // own trace name instead of being evened out by a later one.
        const std::uint64_t writes = engine::Time::TimeScaleWriteCount();
        op.call();
        EXPECT_EQ(engine::Time::TimeScaleWriteCount(), writes + 1);
        // Exact comparison works because the speeds in the table (0, 1, 1.5, 2 and 3) have exact
        // float values.
        EXPECT_EQ(engine::Time::TimeScale(), op.expectedScale);
    }
}

// ResetsLeaveTheBattleSpeed shows the precedence: speed 1.5, a hold gives 1, two pauses give 0,
// ResetPause drops both pauses at once so the hold shows 1 again, and ResetHold brings back 1.5.
// The counts do not go below zero: after two extra unpauses a single pause still gives 0, and
// after two extra releases a single hold still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameTimeScale,
    testing::Values(
        Scenario{"HoldReplacesBattleSpeedUntilReleased", {Scale(2, 2), Hold(1), Release(2)}},
        Scenario{"SpeedSetDuringHoldWaitsForTheLastRelease",
                 {Hold(1), Hold(1), Scale(3, 1), Release(1), Release(3)}},
        Scenario{"PauseWinsOverHold", {Scale(2, 2), Hold(1), Paused(true, 0), Paused(false, 1)}},
        Scenario{"PauseWithoutHoldRestoresBattleSpeed", {Scale(2, 2), Paused(true, 0), Paused(false, 2)}},
        Scenario{"PausesNest", {Paused(true, 0), Paused(true, 0), Paused(false, 0), Paused(false, 1)}},
        Scenario{"ExtraUnpauseIsAbsorbed", {Paused(false, 1), Paused(false, 1), Paused(true, 0)}},
        Scenario{"ReleaseWithoutHoldStillWrites", {Scale(2, 2), Release(2), Release(2), Hold(1)}},
        Scenario{
            "ResetsLeaveTheBattleSpeed",
            {Scale(1.5f, 1.5f), Hold(1), Paused(true, 0), Paused(true, 0), ResetPause(1), ResetHold(1.5f)}},
        Scenario{"ZeroSpeedStopsTimeWithoutPausing", {Scale(0, 0), Hold(1), Release(0)}}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(GameTime, AReleaseClampsARunawayHoldCountTo99) {
    GameTime::SetTimeScale(2.0f);
    for (int i = 0; i < 150; ++i) {
        GameTime::HoldNormalSpeed();
    }
    GameTime::ReleaseNormalSpeed(); // 150 - 1, capped: 99 holds left
    // These take the count from 99 down to 1. Without the cap it would go from 149 to 51, and the
    // final release below would still leave the scale at 1 instead of 2.
    for (int i = 0; i < 98; ++i) {
        GameTime::ReleaseNormalSpeed();
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "one hold must remain after 98 more releases";
    GameTime::ReleaseNormalSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
}

// Two pauses and one unpause leave a count of 1, so the game is still paused; ResetPause then
// clears whatever is left in one call.
TEST(GameTime, IsPausedFollowsThePauseCount) {
    EXPECT_FALSE(GameTime::IsPaused());
    GameTime::SetPaused(true);
    GameTime::SetPaused(true);
    GameTime::SetPaused(false);
    EXPECT_TRUE(GameTime::IsPaused());
    GameTime::ResetPause();
    EXPECT_FALSE(GameTime::IsPaused());
}

TEST(GameTime, DirectEngineScaleLastsUntilTheNextChange) {
    GameTime::SetTimeScale(2.0f);
    const std::uint64_t writes = engine::Time::TimeScaleWriteCount();
    // Goes straight to the engine and leaves the stored battle speed at 2, which is why the
    // release below can bring 2 back.
    GameTime::SetEngineTimeScale(0.25f);
    EXPECT_EQ(engine::Time::TimeScaleWriteCount(), writes + 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.25f);
    EXPECT_FALSE(GameTime::IsPaused());
    GameTime::ReleaseNormalSpeed(); // any recompute restores the combined value
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
}

TEST(GameTime, NanScaleIsIgnoredWithOneLogLineAndNoWrite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GameTime::SetTimeScale(2.0f);
    // Both entry points go through the same checks: the battle speed setter and the direct engine
    // setter each have to reject NaN.
    for (const auto& call : std::vector<std::function<void()>>{
             [nan] { GameTime::SetTimeScale(nan); }, [nan] { GameTime::SetEngineTimeScale(nan); }}) {
        // Created inside the loop, so each call is measured against an empty log.
        engine::LogCapture capture;
        const std::uint64_t writes = engine::Time::TimeScaleWriteCount();
        call();
        EXPECT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "NaN"), 1u);
        EXPECT_EQ(engine::Time::TimeScaleWriteCount(), writes);
        EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
    }
    // The stored battle speed was not touched either.
    GameTime::HoldNormalSpeed();
    // The hold and release pair forces a recompute from the stored speed. A stored NaN would
    // surface here, as NaN compares unequal to 2.
    GameTime::ReleaseNormalSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 2.0f);
}

TEST(GameTime, NegativeScaleClampsToZeroWithOneLogLine) {
    {
        engine::LogCapture capture;
        GameTime::SetTimeScale(-2.0f);
        EXPECT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "negative"), 1u);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    }
    // Recomputes from the stored speed. If only the value sent to the engine had been clamped, the
    // stored -2 would come back here.
    GameTime::HoldNormalSpeed();
    GameTime::ReleaseNormalSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the stored battle speed is the clamped 0";
    {
        engine::LogCapture capture;
        // A valid speed logs nothing, so the single entry expected below belongs to the negative
        // direct scale.
        GameTime::SetTimeScale(1.0f);
        GameTime::SetEngineTimeScale(-0.5f);
        EXPECT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    }
}

using GameTimeClock = enginetest::EngineFixture;

// Three frames of 1/64 s at speed 2 give 6/64 s of scaled time and 3/64 s of unscaled time. These
// are sums of powers of two, so the floats can be compared exactly.
TEST_F(GameTimeClock, PassesOnTheEngineClockWithTheScaleApplied) {
    EXPECT_EQ(GameTime::Speed(), 1.0f);
    GameTime::SetTimeScale(2.0f);
    Steps(3, kFrame64);
    EXPECT_EQ(GameTime::DeltaTime(), engine::Time::DeltaTime());
    EXPECT_EQ(GameTime::DeltaTime(), 2.0f * kFrame64);
    EXPECT_EQ(GameTime::UnscaledDeltaTime(), kFrame64);
    EXPECT_EQ(GameTime::FixedDeltaTime(), engine::Time::FixedDeltaTime());
    EXPECT_EQ(GameTime::FixedUnscaledDeltaTime(), engine::Time::FixedDeltaTime() / 2.0f);
    EXPECT_EQ(GameTime::ElapsedTime(), 6.0f * kFrame64);
    EXPECT_EQ(GameTime::UnscaledElapsedTime(), 3.0f * kFrame64);
    EXPECT_EQ(GameTime::RealElapsedTime(), 3.0f * kFrame64);
    EXPECT_EQ(GameTime::FrameCount(), 3);
    EXPECT_EQ(GameTime::DrawnFrameCount(), 0) << "no render system, nothing drawn";

    // A pause stops only scaled time: the frame's scaled delta is 0 and the elapsed time stays at
    // 6/64 s, while the unscaled delta is still a full frame.
    GameTime::SetPaused(true);
    Step(kFrame64);
    EXPECT_EQ(GameTime::DeltaTime(), 0.0f);
    EXPECT_EQ(GameTime::UnscaledDeltaTime(), kFrame64);
    EXPECT_EQ(GameTime::ElapsedTime(), 6.0f * kFrame64);
}

} // namespace
} // namespace Orrin::Game

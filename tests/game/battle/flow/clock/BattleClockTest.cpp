/*
 * Checks that BattleClock counts pause requests, tells its handlers only when it flips between
 * running and paused, and derives its scaled delta from the game's time scale and its own
 * multiplier. The pause tests need no engine because they read only the count and the scale. The
 * delta tests step the engine first, since the clock takes its deltas from the current frame.
 */
#include "game/battle/flow/clock/BattleClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/time/GameTime.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// One run of requests on a fresh clock, with the count and the notifications it must leave behind.
struct PauseCase {
    std::string name;
    std::vector<bool> requests; // SetPaused arguments, in order
    int pauseCount;
    std::vector<bool> raised; // what PausedChanged delivered, in order
};

class BattleClockPauses : public testing::TestWithParam<PauseCase> {};

// The scale depends on whether the count is above zero, not on its size. With {true, true, false}
// the count goes 1, 2, 1, so only the first request flips the clock and raised holds a single
// true.
TEST_P(BattleClockPauses, CountRequestsAndRaiseOnlyOnAFlip) {
    const PauseCase& c = GetParam();
    BattleClock clock;
    std::vector<bool> raised;
    engine::Subscription handler = clock.OnPausedChanged([&](bool paused) { raised.push_back(paused); });
    for (bool request : c.requests) {
        clock.SetPaused(request);
    }
    EXPECT_EQ(clock.PauseCount(), c.pauseCount);
    EXPECT_EQ(clock.IsPaused(), c.pauseCount > 0);
    EXPECT_EQ(clock.Scale(), c.pauseCount > 0 ? 0.0f : 1.0f);
    EXPECT_EQ(raised, c.raised);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BattleClockPauses,
    testing::Values(PauseCase{"TwoPausesOneWithdrawal", {true, true, false}, 1, {true}},
                    PauseCase{"EveryPauseWithdrawn", {true, true, false, false}, 0, {true, false}},
                    PauseCase{"WithdrawalOnRunningClock", {false}, 0, {}},
                    // The withdrawal banks nothing: the next request pauses at once.
                    PauseCase{"WithdrawalThenPause", {false, true}, 1, {true}},
                    PauseCase{"PauseResumePause", {true, false, false, true}, 1, {true, false, true}}),
    [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

TEST(BattleClock, HandlersRunInOrderAfterTheCountChangedAndStopWhenRemoved) {
    BattleClock clock;
    std::vector<std::string> calls;
    engine::Subscription first = clock.OnPausedChanged([&](bool paused) {
        // The count and scale are read inside the handler to show that the clock is already in its
        // new state when it notifies.
        calls.push_back("first " + std::to_string(paused) + " count " + std::to_string(clock.PauseCount()) +
                        " scale " + std::to_string(static_cast<int>(clock.Scale())));
    });
    engine::Subscription second =
        clock.OnPausedChanged([&](bool paused) { calls.push_back("second " + std::to_string(paused)); });
    clock.SetPaused(true);
    first.Dispose();
    clock.SetPaused(false);
    second.Dispose();
    // Both handlers are gone by now, so this pause adds no entry; the resume before it reached
    // only the second one.
    clock.SetPaused(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1 count 1 scale 0", "second 1", "second 0"}));
}

TEST(BattleClock, ResetResumesAPausedClockSilentlyAndKeepsTheMultiplier) {
    BattleClock clock;
    clock.SetSpeedMultiplier(2.0f);
    std::vector<bool> raised;
    engine::Subscription handler = clock.OnPausedChanged([&](bool paused) { raised.push_back(paused); });
    clock.SetPaused(true);
    clock.SetPaused(true);
    // Drops the true raised by the first pause, so that the later check sees only what Reset
    // itself raises.
    raised.clear();

    clock.Reset();
    EXPECT_EQ(clock.PauseCount(), 0);
    // Scale covers pausing alone: it returns to 1 although the speed multiplier is still 2.
    EXPECT_EQ(clock.Scale(), 1.0f);
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_EQ(clock.SpeedMultiplier(), 2.0f);
    EXPECT_TRUE(raised.empty());
    // Nothing of the two earlier requests survives.
    clock.SetPaused(true);
    // One withdrawal is enough to resume. Had the two earlier requests survived Reset, the new
    // pause would have raised nothing and this call would have left the clock paused.
    clock.SetPaused(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// The deltas need a stepped engine: GameTime reads the frame's time.
class BattleClockTime : public enginetest::EngineFixture {
protected:
    // The shared clocks outlive a test, so they are reset on both sides to keep pauses from
    // leaking between tests.
    BattleClockTime() { BattleClocks::ResetAll(); }
    ~BattleClockTime() override { BattleClocks::ResetAll(); }
};

TEST_F(BattleClockTime, PausedClockStandsStillAtAnyBattleSpeedWhileUnscaledTimeRunsOn) {
    for (float speed : {1.0f, 1.25f, 1.5f}) {
        SCOPED_TRACE(speed);
        GameTime::SetTimeScale(speed);
        BattleClock running;
        BattleClock paused;
        paused.SetPaused(true);
        Step(kFrame64);
        EXPECT_EQ(running.DeltaTime(), kFrame64 * speed);
        EXPECT_EQ(paused.DeltaTime(), 0.0f);
        EXPECT_EQ(running.UnscaledDeltaTime(), kFrame64);
        EXPECT_EQ(paused.UnscaledDeltaTime(), kFrame64);
    }
}

TEST_F(BattleClockTime, SpeedMultiplierScalesOnlyTheScaledDelta) {
    GameTime::SetTimeScale(1.5f);
    BattleClock clock;
    clock.SetSpeedMultiplier(2.0f);
    Step(kFrame64);
    // The game's scale and the clock's multiplier multiply: 1.5 * 2 gives three times the frame
    // time, while the unscaled delta ignores both.
    EXPECT_EQ(clock.DeltaTime(), kFrame64 * 1.5f * 2.0f);
    EXPECT_EQ(clock.UnscaledDeltaTime(), kFrame64);
}

TEST_F(BattleClockTime, StoppedGameTimeStopsBothSharedClocksThoughNeitherIsPaused) {
    GameTime::SetTimeScale(1.25f);
    GameTime::SetPaused(true);
    Step(kFrame64);
    // A stopped game shows up as a zero delta, not as a pause request, so code that asks IsPaused
    // does not learn of it.
    for (BattleClock* clock : {&BattleClocks::UnitClock(), &BattleClocks::DeckClock()}) {
        EXPECT_FALSE(clock->IsPaused());
        EXPECT_EQ(clock->DeltaTime(), 0.0f);
        EXPECT_EQ(clock->UnscaledDeltaTime(), kFrame64);
    }
    GameTime::SetPaused(false);
    Step(kFrame64);
    EXPECT_EQ(BattleClocks::DeckClock().DeltaTime(), kFrame64 * 1.25f);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

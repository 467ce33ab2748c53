/*
 * Checks how the battle's phase, stage numbers and phase notifications change together. A
 * parameterized test runs each listed operation from three starting phases and compares the
 * resulting phase and the two flags. The plain tests then cover the starting values, the stage
 * numbers, the wave count, repeated transitions and disposal. Several of them subscribe to the
 * phase and record what is heard, because the order of notifications matters there as much as the
 * final value.
 */
#include "game/battle/flow/phase/BattlePhaseState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

struct TransitionCase {
    // Also becomes the suffix of the generated test's name, so it must be unique in the suite and
    // hold only characters GoogleTest accepts there.
    std::string name;
    std::function<void(BattlePhaseState&)> operation;
    BattlePhase phase;
};

class BattlePhaseTransition : public testing::TestWithParam<TransitionCase> {};

// No operation is guarded: each sets its phase from any phase, even after a game over.
TEST_P(BattlePhaseTransition, SetsItsPhaseFromAnyPhase) {
    const TransitionCase& c = GetParam();
    // Each pass builds a new state, so nothing carries over from the previous starting phase. When
    // the operation's target equals the starting phase, as with SetGameOver from GameOver, the
    // phase must simply stay.
    for (BattlePhase from : {BattlePhase::Initializing, BattlePhase::Battling, BattlePhase::GameOver}) {
        SCOPED_TRACE(BattlePhaseNames[static_cast<int>(from)]);
        BattlePhaseState state;
        state.Phase().SetValue(from);
        c.operation(state);
        EXPECT_EQ(state.Phase().Value(), c.phase);
        // Both flags must follow the phase: StartBattle expects true and false, SetGameOver false
        // and true, ClearStage false for both.
        EXPECT_EQ(state.IsBattling(), c.phase == BattlePhase::Battling);
        EXPECT_EQ(state.IsGameOver(), c.phase == BattlePhase::GameOver);
    }
}

// Ten operations, each run from three starting phases, give thirty transitions. A new operation
// needs its own row here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Operations, BattlePhaseTransition,
    testing::Values(
        TransitionCase{"StartPrepare", [](BattlePhaseState& s) { s.StartPrepare(); },
                       BattlePhase::BattlePrepare},
        TransitionCase{"StartWaveMoving", [](BattlePhaseState& s) { s.StartWaveMoving(); },
                       BattlePhase::WaveMoving},
        TransitionCase{"StartBattle", [](BattlePhaseState& s) { s.StartBattle(); }, BattlePhase::Battling},
        TransitionCase{"EndWave", [](BattlePhaseState& s) { s.EndWave(); }, BattlePhase::WaveEnd},
        TransitionCase{"StartCardPickup", [](BattlePhaseState& s) { s.StartCardPickup(); },
                       BattlePhase::CardPickup},
        TransitionCase{"StartWaveRebuild", [](BattlePhaseState& s) { s.StartWaveRebuild(); },
                       BattlePhase::WaveRebuild},
        TransitionCase{"ClearStage", [](BattlePhaseState& s) { s.ClearStage(); }, BattlePhase::StageClear},
        TransitionCase{"StartCardMerge", [](BattlePhaseState& s) { s.StartCardMerge(); },
                       BattlePhase::CardMerge},
        TransitionCase{"StartNextStage", [](BattlePhaseState& s) { s.StartNextStage(); },
                       BattlePhase::NextStage},
        TransitionCase{"SetGameOver", [](BattlePhaseState& s) { s.SetGameOver(); }, BattlePhase::GameOver}),
    [](const testing::TestParamInfo<TransitionCase>& info) { return info.param.name; });

TEST(BattlePhaseState, StartsInitializingOnTheFirstWave) {
    BattlePhaseState state;
    EXPECT_EQ(state.Phase().Value(), BattlePhase::Initializing);
    EXPECT_EQ(state.WorldId(), 1);
    EXPECT_EQ(state.StageId(), 1);
    EXPECT_EQ(state.WaveNo(), 1);
    EXPECT_TRUE(state.IsFirstWave());
}

TEST(BattlePhaseState, SetStageLeavesThePhaseAndOnlyOneOneOneIsTheFirstWave) {
    struct Stage {
        int world, stage, wave;
        bool first;
    };
    // Each of the last three rows raises just one number above 1-1-1, so a check that ignored the
    // world, the stage or the wave would fail on its row.
    for (const Stage& s :
         {Stage{1, 1, 1, true}, Stage{1, 1, 2, false}, Stage{1, 2, 1, false}, Stage{2, 1, 1, false}}) {
        BattlePhaseState state;
        // Leaves the initial phase first; otherwise a SetStage that reset the phase to
        // Initializing would go unnoticed.
        state.StartBattle();
        state.SetStage(s.world, s.stage, s.wave);
        EXPECT_EQ(state.WorldId(), s.world);
        EXPECT_EQ(state.StageId(), s.stage);
        EXPECT_EQ(state.WaveNo(), s.wave);
        EXPECT_EQ(state.IsFirstWave(), s.first) << s.world << "-" << s.stage << "-" << s.wave;
        EXPECT_EQ(state.Phase().Value(), BattlePhase::Battling);
    }
}

TEST(BattlePhaseState, EndWaveCountsTheWaveBeforeWaveEndIsHeard) {
    BattlePhaseState state;
    state.SetStage(2, 3, 3);
    std::vector<int> heardWaves;
    engine::Subscription subscription = state.Phase().Subscribe([&](BattlePhase phase) {
        if (phase == BattlePhase::WaveEnd) {
            // Reads the wave from inside the notification: 4 means the count rose from 3 before
            // the phase changed, while 3 would mean subscribers saw the old wave.
            heardWaves.push_back(state.WaveNo());
        }
    });
    state.EndWave();
    EXPECT_EQ(heardWaves, std::vector<int>{4});
    EXPECT_EQ(state.WorldId(), 2);
    EXPECT_EQ(state.StageId(), 3);
}

TEST(BattlePhaseState, EnteringThePhaseItHoldsStartsNoReaction) {
    BattlePhaseState state;
    std::vector<BattlePhase> heard;
    engine::Subscription subscription =
        state.Phase().Subscribe([&](BattlePhase phase) { heard.push_back(phase); });
    state.StartBattle();
    state.StartBattle();
    state.EndWave();
    state.EndWave();
    // Initializing comes from subscribing itself, which delivers the current phase at once. The
    // repeated calls add no entries.
    EXPECT_EQ(heard, (std::vector<BattlePhase>{BattlePhase::Initializing, BattlePhase::Battling,
                                               BattlePhase::WaveEnd}));
    // The second EndWave still counted its wave.
    EXPECT_EQ(state.WaveNo(), 3);
}

TEST(BattlePhaseState, DisposeCompletesThePhaseOnceAndLaterTransitionsAreSilent) {
    BattlePhaseState state;
    int completed = 0;
    int notified = 0;
    engine::Subscription subscription =
        state.Phase().Subscribe([&](BattlePhase) { ++notified; }, [&] { ++completed; });
    // Drops the notification made on subscribing, so the later zero counts only what follows
    // disposal.
    notified = 0;
    state.Dispose();
    state.Dispose();
    EXPECT_EQ(completed, 1);
    state.SetGameOver();
    EXPECT_EQ(notified, 0);
    // The phase value still changes after disposal; only the notification is gone.
    EXPECT_TRUE(state.IsGameOver());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

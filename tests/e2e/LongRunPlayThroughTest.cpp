// The long run of the shipped game from a fresh data folder, played through the pointer only by a
// simple player (the first card of each pickup, every merge it can, the cheapest affordable upgrade
// in the full shop) until its first game over or an hour of game time; past the hour the next stage
// starts with the saved HP lowered to 1, so that the run always dies. The game over is carried over
// with exactly the required cards and restarted once, into the restarted battle's first wave. On
// the way: the stage record in the save only rises, the money is never negative, every kill follows
// a hit on that enemy, the player is hit in every stage, and nothing logs an error.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "e2e/BattlePlayThrough.h"
#include "e2e/LongRunPlayer.h"
#include "engine/core/Log.h"
#include "game/save/SaveDataManager.h"

namespace {

using namespace battleplay;

constexpr double HourOfGameTime = 60.0 * 60.0;
// Frames the run may take at most: the hour at the top speed, the windows at normal speed and the
// forced last stage after it.
constexpr std::int64_t FrameLimit = 60 * 60 * 60 * 3 / 2;

class LongRunPlayThrough : public BattlePlayThrough {
protected:
    // The run with the HP lowered at the first stage start after `limit` seconds of game time.
    void PlayTheLongRun(double limit) {
        ASSERT_NO_FATAL_FAILURE(Boot(true));
        engine::LogCapture capture;
        longrun::LongRunPlayer player(*play, limit, FrameLimit);
        const longrun::LongRunReport report = player.Run();
        std::string faults;
        for (const std::string& fault : report.Faults) {
            faults += "\n  " + fault;
        }
        std::cout << "long run: " << report.Frames << " frames, " << int(report.GameSeconds)
                  << " s of game time, " << report.Stages << " battles, " << report.StageClears
                  << " stage clears, " << report.Picks << " picks, " << report.Merges << " merges in "
                  << report.MergeLists << " lists, " << report.Kills << " kills, " << report.StagesHit
                  << " battles with the player hit, " << report.StagesUntouched << " won untouched, "
                  << report.Purchases << " purchases, record " << report.HighestStage
                  << (report.HpForced ? ", HP forced to 1" : "") << std::endl;
        EXPECT_TRUE(report.Faults.empty()) << faults;
        std::string drops;
        for (const std::string& drop : report.MissedDrops) {
            drops += "\n  " + drop;
        }
        EXPECT_TRUE(report.MissedDrops.empty()) << "drops on an equal cell that merged nothing:" << drops;
        EXPECT_EQ(report.GameOvers, 1);
        EXPECT_EQ(report.Restarts, 1);
        EXPECT_TRUE(report.RestartedWave) << "the restarted battle's first wave was never fought";
        EXPECT_GE(report.StageClears, 1);
        EXPECT_GE(report.Picks, 3) << "a pickup after every wave of the first stage";
        EXPECT_GE(report.Merges, 1);
        EXPECT_GT(report.Kills, 0);
        EXPECT_GE(report.StagesHit, 1);
        EXPECT_EQ(report.StagesHit + report.StagesUntouched, report.Stages - 1)
            << "every battle but the restarted one";
        EXPECT_GE(report.HighestStage, 102) << "the record holds the stage cleared into";
        if (report.HpForced) {
            EXPECT_EQ(report.ForcedStartHp, 1) << "the stage after the limit starts with the saved HP";
            EXPECT_GE(report.GameSeconds, limit);
        } else {
            EXPECT_LT(report.GameSeconds, limit + 600.0) << "a game over within a stage of the limit";
        }
        forced = report.HpForced;
        // The restart saved the reset run with the kept cards, and the battle plays it.
        Orrin::Game::SaveDataManager& save = Save();
        EXPECT_EQ(save.Battle().CurrentWorldId(), 1);
        EXPECT_EQ(save.Battle().CurrentStageId(), 1);
        EXPECT_EQ(save.Battle().GameOverCount(), 1);
        EXPECT_EQ(save.Record().GameOverCount(), 1);
        EXPECT_FALSE(player.KeptCards().empty());
        EXPECT_EQ(save.Battle().CarryOverCardIds(), player.KeptCards());
        EXPECT_EQ(Phase(), BattlePhase::Battling);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    }
    bool forced = false;
};

TEST_F(LongRunPlayThrough, HeadlessASimplePlayerPlaysToItsFirstGameOverAndRestartsOnce) {
    PlayTheLongRun(HourOfGameTime);
}

// Past the limit with no game over yet, the next stage starts with the saved HP lowered to 1.
TEST_F(LongRunPlayThrough, HeadlessPastTheLimitTheNextStageStartsOneHitFromTheEnd) {
    PlayTheLongRun(1.0);
    EXPECT_TRUE(forced);
}

} // namespace

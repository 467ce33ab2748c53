// The battle's start-up and teardown on the real entry point and states, with recording factories:
// the steps in their order, the saved run read into the states (HP, speed, levels, background,
// money, the shuffled deck), the reveal, the fallbacks for saved values the masters lack, a failing
// step, and what the teardown gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFlowFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/master/BattleWorldMaster.h"
#include "game/time/FadeController.h"
#include "game/time/GameTime.h"

namespace {

using battleflow::BattleFlowFixture;
using battleflow::FlowOptions;
using Orrin::Game::ApplicationManager;
using Orrin::Game::GameTime;
using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::BattleEntryPoint;
using Orrin::Game::Quillon::Battle::BattlePhase;

// Nothing is built until a test calls Start(), so the body can first seed the shared random, open
// a log capture or set a flag on a fake and have it in force for the whole start-up.
class BattleStartUp : public BattleFlowFixture {};

// A save with every start-up value away from its default.
void UpgradedRun(nlohmann::json& save) {
    // Index 1 is the 1.25 entry of the speed table. Hp level 2 adds 20 to the base 100, and the HP
    // of -1 asks for a full bar, so the log later reads "player hp 120 of 120".
    save["_battleSaveData"]["_battleSpeedIndex"] = 1;
    save["_commonSaveData"]["_ownMoney"] = 7;
    save["_playerSaveData"]["_hpLevel"] = 2;
    save["_playerSaveData"]["_deckLevel"] = 2;
    save["_playerSaveData"]["_carryOverLevel"] = 1;
    save["_playerSaveData"]["_currentHp"] = -1;
}

// The cards are left out of the expected list because their ids come in shuffled order. They are
// counted and placed on their own further down.
TEST_F(BattleStartUp, RunsItsStepsInOrderAndEntersBattlePrepareLast) {
    engine::Random::SeedShared(77);
    Start({.EditSave = UpgradedRun});
    const int cardCount = static_cast<int>(cards.made.size());
    ASSERT_GT(cardCount, 0);

    // Title, speed and background, then the five loads (in the order they start), then, a settle
    // later, the levels (the deck level moving the belt), the player's HP, the money and the phase.
    const std::vector<std::string> expected{"title World 1-1  Wave 1",
                                            "speed 1.25",
                                            "background 1",
                                            "canvas setup",
                                            "player",
                                            "enemy 1",
                                            "hp level 2",
                                            "deck level 2",
                                            "belt 1.9",
                                            "carry-over level 1",
                                            "player hp 120 of 120",
                                            "money 7",
                                            "phase BattlePrepare",
                                            "menu 1"};
    // Starting at -1 lets the first step sit at index 0. Each later step must have its first
    // occurrence strictly after the one before, while entries that are not listed, such as the
    // cards, may stand in between.
    int last = -1;
    for (const std::string& step : expected) {
        const int at = log.IndexOf(step);
        ASSERT_GE(at, 0) << step << " never happened";
        EXPECT_GT(at, last) << step << " out of order";
        last = at;
    }
    // Every card is asked for before the first enemy, and nothing of the steps after the settle
    // happens within 0.25 s of the loads.
    EXPECT_EQ(log.CountOf("card "), cardCount);
    // The card dealt first carries index 0, so its entry reads "card", its id, then 0/ and the
    // deck size. Looking for the exact text ties the check to that one request.
    EXPECT_LT(log.IndexOf("card " + std::to_string(cards.made.front()->CardId()) + " 0/" +
                          std::to_string(cardCount)),
              log.IndexOf("enemy 1"));
    // The entry just before "hp level 2" is the last one the loads wrote. At 60 frames a second
    // 0.25 s is 15 frames, so with that entry in frame 10 the level may come in frame 25 at the
    // earliest. The loop above has already asserted that the entry exists, so the index is not -1
    // when it is cast.
    const std::size_t loadsDone = static_cast<std::size_t>(log.IndexOf("hp level 2")) - 1;
    EXPECT_GE(log.frames[loadsDone + 1] - log.frames[loadsDone], 15);
    // The trailing space keeps the prefix to whole words. One "phase" entry means that start-up
    // stopped in BattlePrepare and did not walk on, as it does on later waves.
    EXPECT_EQ(log.CountOf("title "), 1);
    EXPECT_EQ(log.CountOf("phase "), 1) << "BattlePrepare waits for the start button on the run's first wave";
}

TEST_F(BattleStartUp, DealsTheSavedDeckShuffledIntoTheDeckAndTheDeckList) {
    engine::Random::SeedShared(5);
    Start();
    // Read after Start(), so this is the list as start-up left it and not the order the save began
    // with. Equality with the dealt cards below therefore shows that the shuffle was written back.
    const std::vector<int> saved = SaveManager().Battle().OwnCardIds();
    const int n = static_cast<int>(saved.size());
    ASSERT_EQ(static_cast<int>(Flow().CardStates().size()), n);
    std::vector<int> dealt;
    for (int i = 0; i < n; ++i) {
        const auto& card = Flow().CardStates()[static_cast<std::size_t>(i)];
        EXPECT_EQ(card->Index(), i);
        EXPECT_EQ(card->MaxCardCount(), n);
        dealt.push_back(card->CardId());
    }
    EXPECT_EQ(dealt, saved) << "the saved list itself is left in the dealt order";
    // The deck list menu gets the same order as the dealt cards, and the deck state counts every
    // card as lying in the deck before the first one is sent out.
    EXPECT_EQ(readList->CardIds(), dealt);
    EXPECT_EQ(deck->TotalCount().Value(), n);
    EXPECT_EQ(deck->InDeckCount().Value(), n);
}

// SavedHp goes into the save as it stands, and Hp is what the player must then start with.
struct HpCase {
    int SavedHp;
    float Hp;
};
class BattleStartUpHp : public BattleFlowFixture, public testing::WithParamInterface<HpCase> {};

// Base HP 100 plus level 2's 20; a saved HP below 0 means full.
TEST_P(BattleStartUpHp, TheSavedHpStartsThePlayerAndBelowZeroMeansFull) {
    const HpCase c = GetParam();
    Start({.EditSave = [c](nlohmann::json& save) {
        // Level 2 makes the maximum 120, which differs from the base 100, so a full bar computed
        // before the level was applied would show up as 100.
        save["_playerSaveData"]["_hpLevel"] = 2;
        save["_playerSaveData"]["_currentHp"] = c.SavedHp;
    }});
    ASSERT_TRUE(players.made);
    EXPECT_EQ(players.made->MaxHp().Value(), 120.0f);
    EXPECT_EQ(players.made->Hp().Value(), c.Hp);
}
// Two different negative values show that the test is for below zero and not for -1 alone. Zero is
// taken literally and starts the player at 0 HP, and 55 passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Saved, BattleStartUpHp,
                         testing::Values(HpCase{-1, 120.0f}, HpCase{-7, 120.0f}, HpCase{0, 0.0f},
                                         HpCase{55, 55.0f}));

// SavedIndex is the raw value in the save. Index is the one kept after clamping, and Speed is the
// table entry it selects.
struct SpeedCase {
    int SavedIndex;
    int Index;
    float Speed;
};
class BattleStartUpSpeed : public BattleFlowFixture, public testing::WithParamInterface<SpeedCase> {};

TEST_P(BattleStartUpSpeed, TheSavedSpeedIndexIsClampedIntoTheTable) {
    const SpeedCase c = GetParam();
    Start({.EditSave = [c](nlohmann::json& save) {
        save["_battleSaveData"]["_battleSpeedIndex"] = c.SavedIndex;
    }});
    EXPECT_EQ(speed->SpeedIndex(), c.Index);
    EXPECT_FLOAT_EQ(speed->Speed().Value(), c.Speed);
}
// The last index is 2, so 9 becomes 2 with speed 1.5, and -4 becomes 0 with speed 1.0. The saved 2
// shows that the upper bound itself is still accepted.
INSTANTIATE_TEST_SUITE_P(Saved, BattleStartUpSpeed,
                         testing::Values(SpeedCase{2, 2, 1.5f}, SpeedCase{9, 2, 1.5f},
                                         SpeedCase{-4, 0, 1.0f}));

TEST_F(BattleStartUp, TheBackgroundChangesOnlyWhenTheWorldTableHasTheStage) {
    engine::LogCapture capture;
    Start({.EditMasters = [](Orrin::Game::MasterManager& masters) {
        // The manager hands out its tables as const, so the cast is what lets the test drop a row.
        // The edit touches only the loaded table in memory, and it runs before the scope is built,
        // so start-up meets the table without world 1 stage 1.
        auto& rows = const_cast<Orrin::Game::BattleWorldMaster*>(masters.BattleWorldMaster())->Rows;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const auto& row) { return row.WorldId == 1 && row.StateId == 1; }),
                   rows.end());
    }});
    // No background entry and no error together say that a missing row is an accepted case: the
    // step is skipped quietly and start-up goes on to BattlePrepare.
    EXPECT_EQ(log.CountOf("background "), 0);
    EXPECT_EQ(Phase(), BattlePhase::BattlePrepare);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The fade runs to its end before BattlePrepare, and the input mask is lifted only after it.
TEST_F(BattleStartUp, RevealsTheSceneBeforeBattlePrepareAndLiftsTheMaskLast) {
    // Both pointers are filled in by BeforeScope, which Start() calls before it builds the scope,
    // so the application manager already has the fade and the mask when the entry point starts.
    engine::SceneObject* mask = nullptr;
    Orrin::Game::FadeController* fade = nullptr;
    Start({.BeforeScope =
               [&] {
                   auto& cover = engine::SceneObject::Create("Fade");
                   fade = &cover.AddComponent<Orrin::Game::FadeController>();
                   fade->SetImage(&cover.AddComponent<engine::ui::Image>());
                   mask = &engine::SceneObject::Create("Mask");
                   ApplicationManager::Instance()->SetFadeController(fade);
                   ApplicationManager::Instance()->SetProcessingMaskObject(mask);
               },
           .WaitForStart = false});
    // These are taken inside the phase change itself. Read after the step they would miss the
    // order, because the mask is already down by the end of the frame that enters BattlePrepare.
    bool sawPrepare = false;
    bool fadedAtPrepare = false;
    bool maskedAtPrepare = false;
    // Start() returned without waiting, so the phase is still Initializing here and the change to
    // BattlePrepare cannot be missed. The subscription has to stay in a variable to live through
    // the steps below.
    engine::Subscription watch = phase->Phase().Subscribe([&](BattlePhase value) {
        if (value == BattlePhase::BattlePrepare) {
            sawPrepare = true;
            fadedAtPrepare = !fade->IsRunning() && fade->CurrentAlpha() == 0.0f;
            maskedAtPrepare = mask->ActiveSelf();
        }
    });
    // A fade that never ran would also be idle with alpha 0, so the check at BattlePrepare counts
    // only if the fade was seen running at least once before.
    bool fadeSeenRunning = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            fadeSeenRunning = fadeSeenRunning || fade->IsRunning();
            EXPECT_TRUE(sawPrepare || mask->ActiveSelf()) << "the mask is up until BattlePrepare";
            return sawPrepare;
        },
        FrameLimit));
    EXPECT_TRUE(fadeSeenRunning);
    EXPECT_TRUE(fadedAtPrepare);
    EXPECT_TRUE(maskedAtPrepare);
    EXPECT_FALSE(mask->ActiveSelf());
}

TEST_F(BattleStartUp, AFailingStepLogsOneErrorNamingItAndTheSceneStillStarts) {
    engine::LogCapture capture;
    // The flag must be set before Start(), because the factory is asked for the player during
    // start-up.
    players.fail = true;
    Start();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "create the player"), 1u);
    EXPECT_EQ(Phase(), BattlePhase::BattlePrepare);
    // The flow is left with a null player, which is the state the first wave below has to walk and
    // fight with.
    EXPECT_EQ(Flow().Player(), nullptr);
    // Without a player nothing else breaks: the wave starts, a death ends nothing.
    StartFirstWave();
    // Still the one error from start-up: the walk and the entry into Battling added none for the
    // absent player.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

TEST_F(BattleStartUp, ASavedLevelTheMastersLackIsLoggedOnceAndLeftOut) {
    engine::LogCapture capture;
    Start({.EditSave = [](nlohmann::json& save) {
        // The HP is set to full as well, so the player's HP depends on the maximum alone and not
        // on a saved number.
        save["_playerSaveData"]["_hpLevel"] = 99;
        save["_playerSaveData"]["_currentHp"] = -1;
    }});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "99"), 1u);
    // The unknown level is not applied, so the status stays at 0 and the maximum HP gets no bonus
    // on top of 100.
    EXPECT_EQ(status->HpLevel().Value(), 0);
    EXPECT_EQ(players.made->MaxHp().Value(), 100.0f) << "the base HP alone";
    EXPECT_EQ(Phase(), BattlePhase::BattlePrepare);
}

// The first three are the position written to the save, the last three the one the battle must
// really play.
struct PositionCase {
    int World, Stage, Wave;
    int PlayedWorld, PlayedStage, PlayedWave;
};
class BattleStartUpPosition : public BattleFlowFixture, public testing::WithParamInterface<PositionCase> {};

// A wave the stage lacks falls back to the stage's first; a stage the data lacks to world 1 stage 1.
TEST_P(BattleStartUpPosition, ASavedPositionTheStageDataLacksFallsBackWithOneError) {
    const PositionCase c = GetParam();
    engine::LogCapture capture;
    Start({.EditSave = [c](nlohmann::json& save) {
        save["_battleSaveData"]["_currentWorldId"] = c.World;
        save["_battleSaveData"]["_currentStageId"] = c.Stage;
        save["_battleSaveData"]["_currentWaveNo"] = c.Wave;
    }});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(phase->WorldId(), c.PlayedWorld);
    EXPECT_EQ(phase->StageId(), c.PlayedStage);
    EXPECT_EQ(phase->WaveNo(), c.PlayedWave);
    // Index 0 means the title is the very first entry, already made from the position that is
    // played. The bad position is therefore replaced before anything is shown.
    EXPECT_EQ(log.IndexOf("title " + BattleEntryPoint::TitleFor(c.PlayedWorld, c.PlayedStage, c.PlayedWave)),
              0);
    EXPECT_GT(enemies.made.size(), 0u) << "the wave played is built";
}
// Wave 40 of stage 1-2 keeps world and stage and goes back to wave 1. World 77 is not in the data
// at all, so the whole position becomes 1-1 wave 1.
INSTANTIATE_TEST_SUITE_P(Saved, BattleStartUpPosition,
                         testing::Values(PositionCase{1, 2, 40, 1, 2, 1}, PositionCase{77, 3, 1, 1, 1, 1}));

TEST_F(BattleStartUp, TeardownGivesBackTheClocksTheGameTimeAndTheSpeed) {
    Start();
    // Clock pauses are counted, so the deck clock now holds two. A teardown that withdrew a single
    // pause would leave it standing still for the next battle.
    BattleClocks::UnitClock().SetPaused(true);
    BattleClocks::DeckClock().SetPaused(true);
    BattleClocks::DeckClock().SetPaused(true);
    // The three requests are stacked on purpose: a battle speed of 1.5, a hold at normal speed,
    // and a pause that brings the engine's scale to 0.
    GameTime::SetTimeScale(1.5f);
    GameTime::HoldNormalSpeed();
    GameTime::SetPaused(true);
    ASSERT_EQ(engine::Time::TimeScale(), 0.0f);

    EndScope();
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());
    EXPECT_FALSE(BattleClocks::DeckClock().IsPaused());
    EXPECT_FALSE(GameTime::IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "no pause, no hold and the battle speed back at 1";
    // Late releases from code that outlives the battle must change nothing. If the 1.5 were still
    // stored, dropping the pause and the hold would bring it back here.
    GameTime::SetPaused(false);
    GameTime::ReleaseNormalSpeed();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "nothing of the battle speed is left behind";
    // Nothing of the flow runs any more.
    const std::size_t logged = log.calls.size();
    // The phase state belongs to the fixture and outlives the scope, so it can still be moved. The
    // walk lasts 90 frames; were the flow still listening, 120 frames would be enough for it to
    // log its change to Battling.
    phase->StartWaveMoving();
    Steps(120);
    EXPECT_EQ(log.calls.size(), logged + 1) << "only the test's own phase watch";
}

} // namespace

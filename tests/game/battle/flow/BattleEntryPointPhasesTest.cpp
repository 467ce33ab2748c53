// The phase machine: the rows of the transition table that start-up, the phases, the combat and the
// steps between waves decide, played on the real battle scene (its scope, states and units on the shipped
// assets), each with the phases seen inside the triggering call; then, on the flow with recording factories,
// the guards: a game over is final, Battling withdraws only the pickup's pause and leaves a returning deck
// alone, the dead stay dead, the deck's return walks its shuffled order once.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BattleFlowFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/flow/deck/DeckStatus.h"
#include "game/battle/flow/status/PlayerStatusState.h"
#include "game/battle/menus/carryover/CarryOverState.h"
#include "game/battle/menus/levelup/LevelUpMenuState.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/units/enemy/EnemyPhase.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/master/BattleDeckMaster.h"
#include "support/BattleRig.h"
#include "support/EngineFixture.h"

namespace {

using battlerig::BattleRig;
using battlerig::BattleRigOptions;
using Orrin::Game::Quillon::Battle::BattleCardPhase;
using Orrin::Game::Quillon::Battle::BattleClocks;
using Orrin::Game::Quillon::Battle::BattlePhase;
using Orrin::Game::Quillon::Battle::BattlePhaseNames;
using Orrin::Game::Quillon::Battle::BattlePhaseState;
using Orrin::Game::Quillon::Battle::CardPickupState;
using Orrin::Game::Quillon::Battle::CarryOverState;
using Orrin::Game::Quillon::Battle::DeckStatus;
using Orrin::Game::Quillon::Battle::EnemyPhase;
using Orrin::Game::Quillon::Battle::LevelUpMenuDisplayMode;
using Orrin::Game::Quillon::Battle::LevelUpMenuState;
using Orrin::Game::Quillon::Battle::MergeCardListState;
using Orrin::Game::Quillon::Battle::PlayerStatusState;

constexpr int Limit = 600;

// The real battle started at `wave` of world 1 stage 1, stepped to `from`.
struct Row {
    std::string Name;
    int Wave = 1;
    BattlePhase From = BattlePhase::BattlePrepare;
    std::function<void(BattleRig&)> Trigger;
    // The phases entered inside the trigger's call (nested transitions included), in order.
    std::vector<BattlePhase> Within;
    // Then, stepping on, the phase reached (Count: none expected).
    BattlePhase Then = BattlePhase::Count;
    // The units may make the next wave inside the call or on a later frame: Within is then only
    // what must come first.
    bool WithinIsPrefix = false;
    // Error lines the row brings: the rig has no scenes, so the next stage's load fails.
    std::size_t Errors = 0;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << row.Name;
}

void KillWave(BattleRig& rig) {
    for (const auto& enemy : rig.Probe().Flow().EnemyStates()) {
        enemy->TakeDamage(1.0e6f);
    }
}
void KillPlayer(BattleRig& rig) {
    rig.Probe().Flow().Player()->ApplyDamage(1.0e6f);
}

// Plays the real battle forward to `target`: the start button, the walk, the fight (every enemy
// killed), the pickup.
void StepTo(BattleRig& rig, BattlePhase target) {
    auto& probe = rig.Probe();
    const auto at = [&] { return probe.Phase() == target; };
    while (!at()) {
        switch (probe.Phase()) {
        case BattlePhase::BattlePrepare:
            probe.Get<LevelUpMenuState>().Mode().SetValue(LevelUpMenuDisplayMode::Hide);
            break;
        case BattlePhase::WaveMoving:
            ASSERT_TRUE(rig.StepUntil([&] { return probe.Phase() != BattlePhase::WaveMoving; }, Limit));
            break;
        case BattlePhase::Battling:
            if (target == BattlePhase::CardPickup || target == BattlePhase::WaveRebuild ||
                target == BattlePhase::CardMerge) {
                KillWave(rig);
            } else {
                FAIL() << "cannot reach the row's phase from Battling";
            }
            break;
        case BattlePhase::CardPickup:
            probe.PhaseState().StartWaveRebuild();
            break;
        default:
            FAIL() << "the row's phase is not on the way";
        }
    }
}

class TransitionTable : public enginetest::EngineFixture, public testing::WithParamInterface<Row> {};

TEST_P(TransitionTable, TheRowMovesThePhaseAsTheTableSays) {
    const Row row = GetParam();
    engine::Random::SeedShared(9);
    engine::LogCapture capture;
    BattleRig rig(GetEngine(), {.EditSave = [&](nlohmann::json& save) {
                      save["_battleSaveData"]["_currentWaveNo"] = row.Wave;
                  }});
    auto& probe = rig.Probe();
    StepTo(rig, row.From);
    ASSERT_EQ(probe.Phase(), row.From);

    const std::size_t before = rig.Phases().size();
    row.Trigger(rig);
    std::vector<BattlePhase> within(rig.Phases().begin() + static_cast<std::ptrdiff_t>(before),
                                    rig.Phases().end());
    if (row.WithinIsPrefix) {
        ASSERT_GE(within.size(), row.Within.size());
        within.resize(row.Within.size());
    }
    EXPECT_EQ(within, row.Within);
    if (row.Then != BattlePhase::Count) {
        EXPECT_TRUE(rig.StepUntil([&] { return probe.Phase() == row.Then; }, Limit))
            << "stuck in " << BattlePhaseNames[static_cast<std::size_t>(probe.Phase())];
    }
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), row.Errors);
}

void Nothing(BattleRig&) {}
void CloseMenu(BattleRig& rig) {
    rig.Probe().Get<LevelUpMenuState>().Mode().SetValue(LevelUpMenuDisplayMode::Hide);
}
void Rebuild(BattleRig& rig) {
    rig.Probe().PhaseState().StartWaveRebuild();
}
// The first card of the offer picked; its card flies to the waiting place on its own.
void PickAndLand(BattleRig& rig) {
    auto& probe = rig.Probe();
    probe.Get<CardPickupState>().Pick(0, engine::Vector3{}, engine::Vector3{1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(rig.StepUntil([&] { return probe.Phase() != BattlePhase::CardPickup; }, Limit));
}
void CloseMerge(BattleRig& rig) {
    auto& merge = rig.Probe().Get<MergeCardListState>();
    merge.Hide(merge.CardIds());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TransitionTable,
    testing::Values(
        // Start-up ends in BattlePrepare; past the run's first wave it walks on at once.
        Row{"PrepareThenWalkOnLaterWaves", 2, BattlePhase::WaveMoving, Nothing, {}, BattlePhase::Battling},
        Row{"FirstWaveWaitsForTheMenu",
            1,
            BattlePhase::BattlePrepare,
            CloseMenu,
            {BattlePhase::WaveMoving},
            BattlePhase::Battling},
        Row{"LastDeathEndsTheWaveIntoThePickup",
            1,
            BattlePhase::Battling,
            KillWave,
            {BattlePhase::WaveEnd, BattlePhase::CardPickup}},
        Row{"ARebuiltWaveIsWalkedTo",
            1,
            BattlePhase::CardPickup,
            Rebuild,
            {BattlePhase::WaveRebuild},
            BattlePhase::Battling,
            true},
        Row{"NoNextWaveClearsTheStageIntoTheMerge",
            3,
            BattlePhase::CardPickup,
            Rebuild,
            {BattlePhase::WaveRebuild, BattlePhase::StageClear, BattlePhase::CardMerge}},
        Row{"DeathWhileWalking", 2, BattlePhase::WaveMoving, KillPlayer, {BattlePhase::GameOver}},
        Row{"DeathWhileFighting", 1, BattlePhase::Battling, KillPlayer, {BattlePhase::GameOver}},
        Row{"DeathInThePickup", 1, BattlePhase::CardPickup, KillPlayer, {BattlePhase::GameOver}},
        Row{"ThePickedCardsArrivalRebuildsTheWave",
            1,
            BattlePhase::CardPickup,
            PickAndLand,
            {BattlePhase::WaveRebuild},
            BattlePhase::Battling,
            true},
        Row{"TheMergeListClosedLeadsToTheNextStage",
            3,
            BattlePhase::CardMerge,
            CloseMerge,
            {BattlePhase::NextStage},
            BattlePhase::Count,
            false,
            1}),
    [](const testing::TestParamInfo<Row>& info) { return info.param.Name; });

class BattleWalk : public enginetest::EngineFixture {};

// The walk lasts 1.5 s of scaled time: 90 frames at 1/60 s.
TEST_F(BattleWalk, TurnsIntoTheFightAfterOneAndAHalfSeconds) {
    BattleRig rig(GetEngine(),
                  {.EditSave = [](nlohmann::json& save) { save["_battleSaveData"]["_currentWaveNo"] = 2; }});
    auto& probe = rig.Probe();
    ASSERT_EQ(probe.Phase(), BattlePhase::WaveMoving);
    int frames = 0;
    ASSERT_TRUE(rig.StepUntil(
        [&] {
            ++frames;
            return probe.Phase() == BattlePhase::Battling;
        },
        Limit));
    EXPECT_GE(frames, 89);
    EXPECT_LE(frames, 91);
    EXPECT_EQ(probe.Deck().Status().Value(), DeckStatus::Running);
    for (const auto& enemy : probe.Flow().EnemyStates()) {
        EXPECT_EQ(enemy->Phase().Value(), EnemyPhase::Move);
    }
}

// The shipped first wave played by the real units alone: the cards run the lane and throw, the
// three slimes die, each paying its coin, and the last death ends the wave into the pickup.
TEST_F(BattleWalk, TheShippedFirstWaveIsFoughtToItsEndByTheUnits) {
    engine::Random::SeedShared(2027);
    engine::LogCapture capture;
    BattleRig rig(GetEngine());
    auto& probe = rig.Probe();
    const int money = probe.Money();
    const int cards = probe.Deck().TotalCount().Value();
    probe.Get<LevelUpMenuState>().Mode().SetValue(LevelUpMenuDisplayMode::Hide);
    ASSERT_TRUE(rig.StepUntil([&] { return probe.Phase() == BattlePhase::CardPickup; }, 60 * 90))
        << "stuck in " << BattlePhaseNames[static_cast<std::size_t>(probe.Phase())];
    EXPECT_EQ(rig.Phases(), (std::vector<BattlePhase>{BattlePhase::BattlePrepare, BattlePhase::WaveMoving,
                                                      BattlePhase::Battling, BattlePhase::WaveEnd,
                                                      BattlePhase::CardPickup}));
    EXPECT_EQ(probe.Kills(), 3);
    EXPECT_EQ(probe.Money(), money + 3);
    EXPECT_EQ(probe.PhaseState().WaveNo(), 2);
    EXPECT_EQ(probe.Deck().TotalCount().Value(), cards);
    EXPECT_GT(probe.Flow().Player()->Hp().Value(), 0.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

class BattleGuards : public battleflow::BattleFlowFixture {};

TEST_F(BattleGuards, AGameOverIsFinalWhateverArrivesLate) {
    Start({.EditSave = [](nlohmann::json& save) { save["_battleSaveData"]["_currentWaveNo"] = 2; }});
    ASSERT_EQ(Phase(), BattlePhase::WaveMoving);
    players.made->ApplyDamage(1.0e6f);
    ASSERT_EQ(Phase(), BattlePhase::GameOver);
    Steps(120); // the walk's end
    EXPECT_EQ(Phase(), BattlePhase::GameOver);
    levelUpMenu->Mode().SetValue(LevelUpMenuDisplayMode::Show);
    levelUpMenu->Mode().SetValue(LevelUpMenuDisplayMode::Hide);
    for (const auto& enemy : Flow().EnemyStates()) {
        enemy->TakeDamage(1.0e6f);
    }
    Steps(5);
    EXPECT_EQ(Phase(), BattlePhase::GameOver) << "neither the menu nor the last death moves it";
    EXPECT_EQ(phase->WaveNo(), 2);
}

TEST_F(BattleGuards, AGameOverWhileTheNextWaveIsBuiltKeepsIt) {
    Start();
    StartFirstWave();
    for (const auto& enemy : Flow().EnemyStates()) {
        enemy->TakeDamage(1.0e6f);
    }
    ASSERT_EQ(Phase(), BattlePhase::CardPickup);
    // The next wave's enemies come a frame later; the player dies before they are there.
    enemies.deferred = true;
    phase->StartWaveRebuild();
    ASSERT_EQ(Phase(), BattlePhase::WaveRebuild);
    players.made->ApplyDamage(1.0e6f);
    ASSERT_EQ(Phase(), BattlePhase::GameOver);
    const std::size_t before = enemies.made.size();
    Steps(120);
    EXPECT_GT(enemies.made.size(), before) << "the wave was made";
    EXPECT_EQ(Phase(), BattlePhase::GameOver) << "and nobody walks to it";
}

TEST_F(BattleGuards, BattlingWithdrawsNoDeckPauseItDidNotTake) {
    Start({.EditSave = [](nlohmann::json& save) { save["_battleSaveData"]["_currentWaveNo"] = 2; }});
    ASSERT_EQ(Phase(), BattlePhase::WaveMoving);
    BattleClocks::DeckClock().SetPaused(true); // the deck list opened during the walk
    ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::Battling; }, FrameLimit));
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 1)
        << "not the first wave, and still not Battling's pause";
}

TEST_F(BattleGuards, TheDeadStayDeadAndAWaveClearedDuringTheWalkEndsWhenTheFightBegins) {
    Start({.EditSave = [](nlohmann::json& save) { save["_battleSaveData"]["_currentWaveNo"] = 2; }});
    ASSERT_EQ(Phase(), BattlePhase::WaveMoving);
    const auto list = Flow().EnemyStates();
    ASSERT_GE(list.size(), 2u);
    list[0]->TakeDamage(1.0e6f);
    ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::Battling; }, FrameLimit));
    EXPECT_EQ(list[0]->Phase().Value(), EnemyPhase::Dead);
    EXPECT_EQ(list[1]->Phase().Value(), EnemyPhase::Move);
    EXPECT_EQ(Flow().FindNearestEnemy() == list[0], false);
    for (std::size_t i = 1; i < list.size(); ++i) {
        list[i]->TakeDamage(1.0e6f);
    }
    EXPECT_EQ(Phase(), BattlePhase::CardPickup);
}

// Every card lands in the graveyard; the deck flies back in a new order, one card each interval,
// while the unit clock holds; a Battling entered meanwhile leaves the deck as the return has it.
TEST_F(BattleGuards, TheReturnWalksTheShuffledDeckOnceAndBattlingLeavesItAlone) {
    engine::Random::SeedShared(21);
    Start({.EditMasters = [](Orrin::Game::MasterManager& masters) {
        for (auto& row : const_cast<Orrin::Game::BattleDeckMaster*>(masters.BattleDeckMaster())->Rows) {
            row.ToDeckNextCardInterval = 0.5f;
        }
    }});
    StartFirstWave();
    const int n = static_cast<int>(Flow().CardStates().size());
    ASSERT_GT(n, 3);
    std::map<const void*, int> returns;
    engine::CompositeDisposable watches;
    for (const auto& card : Flow().CardStates()) {
        const void* key = card.get();
        watches.Add(card->Phase().Subscribe([&returns, key](BattleCardPhase p) {
            if (p == BattleCardPhase::ReturnDeck) {
                ++returns[key];
            }
        }));
    }
    // Every card sent down the lane goes straight to the graveyard, the last one turning the deck.
    ASSERT_TRUE(StepUntil([this] { return deck->InDeckCount().Value() == 0; }, FrameLimit * 4));
    for (const auto& card : Flow().CardStates()) {
        ASSERT_EQ(card->Phase().Value(), BattleCardPhase::LaneMoving);
        card->SendToGraveyard();
    }
    ASSERT_EQ(deck->Status().Value(), DeckStatus::AllInGraveyard);
    EXPECT_TRUE(Flow().IsReturningCards());
    EXPECT_TRUE(BattleClocks::UnitClock().IsPaused());

    // The wave ends and the next fight starts while the cards still fly back.
    for (const auto& enemy : Flow().EnemyStates()) {
        enemy->TakeDamage(1.0e6f);
    }
    ASSERT_EQ(Phase(), BattlePhase::CardPickup);
    // A card is picked and lands at the waiting place, which builds the next wave.
    pickup->Pick(0, engine::Vector3{}, engine::Vector3{1.0f, 1.0f, 1.0f});
    ASSERT_FALSE(cards.made.empty());
    cards.made.back()->Phase().SetValue(BattleCardPhase::NewCardStay);
    ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::Battling; }, FrameLimit));
    ASSERT_TRUE(Flow().IsReturningCards());
    EXPECT_EQ(deck->Status().Value(), DeckStatus::AllInGraveyard) << "not Running while cards fly back";

    ASSERT_TRUE(StepUntil([this] { return !Flow().IsReturningCards(); }, FrameLimit * 2));
    EXPECT_FALSE(BattleClocks::UnitClock().IsPaused());
    EXPECT_EQ(static_cast<int>(returns.size()), n);
    for (const auto& [card, count] : returns) {
        EXPECT_EQ(count, 1);
    }
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Flow().CardStates()[static_cast<std::size_t>(i)]->Index(), i)
            << "Index follows the new order";
    }
    // The landing cards fill the pile; the full pile sends its next card at once.
    for (const auto& card : Flow().CardStates()) {
        card->Phase().SetValue(BattleCardPhase::InDeck);
    }
    EXPECT_EQ(deck->Status().Value(), DeckStatus::AllInDeck);
    EXPECT_TRUE(StepUntil([this] { return deck->Status().Value() == DeckStatus::Running; }, FrameLimit));
}

} // namespace

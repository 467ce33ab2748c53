// Between waves and at the stage's end, on the flow with recording factories: the picked card joins
// the pile on top and leaves first, the deck clock's pauses across a pickup, the save written after
// each built wave (its JSON text against a golden one, and a living player never saved at 0 HP), a
// game over during the card's flight, and the stage clear: its save, the world wrap, the record and
// the analytics events, with the next battle scene asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleFlowFakes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/MediationManager.h"
#include "framework/storage/LocalPrefs.h"
#include "game/app/ApplicationManager.h"
#include "game/app/EventLogManager.h"
#include "game/battle/flow/card/BattleCardPhase.h"
#include "game/battle/flow/card/BattleCardState.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/mergecard/MergeCardListMode.h"
#include "game/battle/menus/pickup/CardPickupMode.h"
#include "game/master/CardData.h"
#include "game/master/CardMaster.h"
#include "game/master/MasterManager.h"
#include "game/save/SaveData.h"
#include "support/AnalyticsTestSupport.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;
using Battle::BattleCardPhase;
using Battle::BattleClocks;
using Battle::BattlePhase;
using Orrin::Game::CardData;

// `count` level-1 card ids, the level's cards in turn.
std::vector<int> LevelOneIds(std::size_t count) {
    const CardData::List cards = CardData::FindAllByLevel(1);
    std::vector<int> ids;
    for (std::size_t i = 0; i < count && !cards.empty(); ++i) {
        ids.push_back(cards[i % cards.size()]->ID());
    }
    return ids;
}

std::string SavedText() {
    return KestrelFramework::Fw::LocalPrefs::GetString(std::string(Orrin::Game::SaveData::SaveDataKey))
        .value();
}

class BetweenWaves : public battleflow::BattleFlowFixture {
protected:
    // From the fight to the pickup: every enemy of the wave falls.
    void KillWave() {
        for (const auto& enemy : Flow().EnemyStates()) {
            enemy->TakeDamage(1.0e6f);
        }
        ASSERT_EQ(Phase(), BattlePhase::CardPickup);
    }
    void ToBattling() {
        if (Phase() == BattlePhase::BattlePrepare) {
            StartFirstWave();
        }
        ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::Battling; }, FrameLimit));
    }
    // Picks the offer's first card and lets it arrive at the waiting place, as its presenter does.
    std::shared_ptr<Battle::BattleCardState> PickAndArrive() {
        const std::size_t before = cards.made.size();
        pickup->Pick(0, engine::Vector3{1.0f, 2.0f, 0.0f}, engine::Vector3{0.5f, 0.5f, 1.0f});
        if (cards.made.size() != before + 1) {
            ADD_FAILURE() << "the pick made no card";
            return nullptr;
        }
        std::shared_ptr<Battle::BattleCardState> card = cards.made.back();
        card->Phase().SetValue(BattleCardPhase::NewCardStay);
        return card;
    }
};

// With 4 of 10 cards in the pile, the picked card goes in at position 4 with slot 4 of 11; the
// six above keep their graveyard places; the next card sent is the picked one. The deck clock
// carries the pickup's two pauses, gives one back when the card arrives and the other at the fight.
TEST_F(BetweenWaves, ThePickedCardJoinsThePileOnTopAndIsSentFirst) {
    engine::Random::SeedShared(5);
    engine::LogCapture capture;
    Start(
        {.EditSave = [](nlohmann::json& save) { save["_battleSaveData"]["_ownCardIds"] = LevelOneIds(10); }});
    ASSERT_EQ(Flow().CardStates().size(), 10u);
    ToBattling();
    ASSERT_TRUE(StepUntil([this] { return deck->InDeckCount().Value() == 4; }, FrameLimit * 10));
    const std::vector<std::shared_ptr<Battle::BattleCardState>> before = Flow().CardStates();
    std::vector<int> graveyardPlaces;
    for (const auto& card : before) {
        graveyardPlaces.push_back(card->MaxCardCount() - card->Index());
    }
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);

    KillWave();
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 2);
    EXPECT_EQ(pickup->Mode().Value(), Battle::CardPickupMode::Show);
    const std::vector<int> offer = pickup->OfferedCardIds();
    ASSERT_EQ(offer.size(), 3u);
    for (int id : offer) {
        ASSERT_NE(CardData::FindById(id), nullptr);
        EXPECT_EQ(CardData::FindById(id)->Level(), 1);
    }
    EXPECT_NE(offer[0], offer[1]);
    EXPECT_NE(offer[1], offer[2]);
    EXPECT_NE(offer[0], offer[2]);

    const std::shared_ptr<Battle::BattleCardState> picked = PickAndArrive();
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->CardId(), offer[0]);
    EXPECT_NE(log.IndexOf(fmt::format("card {} 4/0", offer[0])), -1)
        << "made on top of the pile, not yet counted in it";
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 1);
    EXPECT_EQ(Phase(), BattlePhase::WaveMoving) << "its arrival built the next wave";
    EXPECT_EQ(Flow().CardStates().size(), 10u) << "it joins at the next dispatch";

    // What the deck's tick does before its next dispatch.
    Flow().InsertPendingCard();
    const auto& after = Flow().CardStates();
    ASSERT_EQ(after.size(), 11u);
    EXPECT_EQ(deck->TotalCount().Value(), 11);
    EXPECT_EQ(deck->InDeckCount().Value(), 5);
    for (std::size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const auto& card = after[i];
        if (i < 4) {
            EXPECT_EQ(card, before[i]);
            EXPECT_EQ(card->Index(), static_cast<int>(i));
            EXPECT_EQ(card->MaxCardCount(), 10);
        } else if (i == 4) {
            EXPECT_EQ(card, picked);
            EXPECT_EQ(card->Index(), 4);
            EXPECT_EQ(card->MaxCardCount(), 11);
        } else {
            EXPECT_EQ(card, before[i - 1]);
            EXPECT_EQ(card->Index(), static_cast<int>(i));
            EXPECT_EQ(card->MaxCardCount(), 11);
            EXPECT_EQ(card->MaxCardCount() - card->Index(), graveyardPlaces[i - 1])
                << "its graveyard place is kept";
        }
    }
    std::vector<int> ids;
    for (const auto& card : after) {
        ids.push_back(card->CardId());
    }
    EXPECT_EQ(readList->CardIds(), ids);
    Flow().InsertPendingCard();
    EXPECT_EQ(Flow().CardStates().size(), 11u) << "inserted once";

    ASSERT_TRUE(StepUntil([this] { return Phase() == BattlePhase::Battling; }, FrameLimit));
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
    ASSERT_TRUE(StepUntil([this] { return deck->InDeckCount().Value() == 4; }, FrameLimit * 2));
    EXPECT_EQ(picked->Phase().Value(), BattleCardPhase::LaneMoving) << "the next card sent";
    EXPECT_EQ(before[3]->Phase().Value(), BattleCardPhase::InDeck);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// A game over while the picked card flies keeps the game over: its arrival builds no wave.
TEST_F(BetweenWaves, AGameOverDuringTheCardsFlightStays) {
    Start();
    ToBattling();
    KillWave();
    pickup->Pick(0, engine::Vector3{}, engine::Vector3{1.0f, 1.0f, 1.0f});
    ASSERT_FALSE(cards.made.empty());
    players.made->ApplyDamage(1.0e6f);
    ASSERT_EQ(Phase(), BattlePhase::GameOver);
    const int enemiesAsked = log.CountOf("enemy ");
    cards.made.back()->Phase().SetValue(BattleCardPhase::NewCardStay);
    Steps(5);
    EXPECT_EQ(Phase(), BattlePhase::GameOver);
    EXPECT_EQ(log.CountOf("enemy "), enemiesAsked) << "no wave built";
    EXPECT_EQ(log.CountOf("phase WaveRebuild"), 0);
}

// Only `kept` level-1 cards are left in the card list (the rest raised to level 2).
void KeepLevelOneCards(Orrin::Game::MasterManager& masters, int kept) {
    auto& rows = const_cast<Orrin::Game::CardMaster*>(masters.CardMaster())->Rows;
    int left = kept;
    for (auto& row : rows) {
        if (row.Level == 1 && left-- <= 0) {
            row.Level = 2;
        }
    }
    ASSERT_TRUE(CardData::BuildAll());
}

class ShortOffer : public BetweenWaves, public testing::WithParamInterface<int> {};

// Fewer than three level-1 cards: all of them are offered. None: one line, and the next wave is
// built at once with the deck clock left free, where an empty offer would wait for good.
TEST_P(ShortOffer, HoldsEveryLevelOneCardAndNoneGoesStraightOn) {
    const int kept = GetParam();
    engine::LogCapture capture;
    Start({.EditSave = [](nlohmann::json& save) { save["_battleSaveData"]["_currentWaveNo"] = 2; },
           .EditMasters = [kept](Orrin::Game::MasterManager& masters) { KeepLevelOneCards(masters, kept); }});
    ToBattling();
    for (const auto& enemy : Flow().EnemyStates()) {
        enemy->TakeDamage(1.0e6f);
    }
    if (kept > 0) {
        ASSERT_EQ(Phase(), BattlePhase::CardPickup);
        std::vector<int> offer = pickup->OfferedCardIds();
        std::vector<int> all;
        for (const auto& card : CardData::FindAllByLevel(1)) {
            all.push_back(card->ID());
        }
        std::sort(offer.begin(), offer.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(offer.size(), static_cast<std::size_t>(kept));
        EXPECT_EQ(offer, all);
        EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 2);
    } else {
        EXPECT_NE(Phase(), BattlePhase::CardPickup);
        EXPECT_EQ(log.CountOf("phase WaveRebuild"), 1);
        EXPECT_EQ(pickup->Mode().Value(), Battle::CardPickupMode::Hide);
        EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 0);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "the card pickup has no level-1 card"), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(LevelOneCards, ShortOffer, testing::Values(2, 0));

// The save after a built wave: the wave moved on by one, the money of the box, the HP rounded up,
// the levels, the record raised; world, stage and deck as they were.
TEST_F(BetweenWaves, TheSaveAfterAWaveIsBuiltReadsAsTheGoldenText) {
    engine::Random::SeedShared(3);
    int id = 0;
    Start({.EditSave = [&id](nlohmann::json& save) {
        id = LevelOneIds(1).at(0);
        save["_battleSaveData"]["_ownCardIds"] = std::vector<int>{id, id, id};
        save["_commonSaveData"]["_ownMoney"] = 120;
        save["_playerSaveData"]["_hpLevel"] = 2;
        save["_playerSaveData"]["_deckLevel"] = 3;
        save["_playerSaveData"]["_carryOverLevel"] = 1;
        save["_recordSaveData"]["_totalMergeCount"] = 7;
    }});
    ToBattling();
    players.made->ApplyDamage(players.made->Hp().Value() - 36.25f);
    KillWave();
    phase->StartWaveRebuild();
    ASSERT_EQ(Phase(), BattlePhase::WaveMoving);
    // Three kills paid 3 coins over the 120 saved; 36.25 HP is saved as 37.
    const std::string golden = fmt::format(
        R"({{"_commonSaveData":{{"_ownMoney":123}},)"
        R"("_battleSaveData":{{"_currentWorldId":1,"_currentStageId":1,"_currentWaveNo":2,)"
        R"("_ownCardIds":[{0},{0},{0}],"_carryOverCardIds":[],"_gameOverCount":0,"_battleSpeedIndex":0,)"
        R"("_isMergeTutorialEnd":false}},)"
        R"("_playerSaveData":{{"_hpLevel":2,"_deckLevel":3,"_carryOverLevel":1,"_currentHp":37}},)"
        R"("_recordSaveData":{{"_highestWorldId":1,"_highestStageId":1,"_highestWaveNo":2,)"
        R"("_totalMergeCount":7,"_gameOverCount":0,"_totalPlayTimeSecond":0}}}})",
        id);
    EXPECT_EQ(SavedText(), golden);
}

// A player alive with less than 1 HP is saved with 1, so the resumed run does not start dead.
TEST_F(BetweenWaves, ALivingPlayerIsNeverSavedAtZeroHp) {
    Start();
    ToBattling();
    players.made->ApplyDamage(players.made->Hp().Value() - 0.2f);
    ASSERT_GT(players.made->Hp().Value(), 0.0f);
    KillWave();
    phase->StartWaveRebuild();
    ASSERT_EQ(Phase(), BattlePhase::WaveMoving);
    EXPECT_EQ(SaveManager().Player().CurrentHp(), 1);
    EXPECT_EQ(nlohmann::json::parse(SavedText())["_playerSaveData"]["_currentHp"], 1);
}

struct ClearCase {
    std::string Name;
    int World = 1;
    int Stage = 1;
    int LastWave = 3;
    bool TutorialEnded = false;
    // The record before, and the position and record after.
    std::vector<int> RecordBefore;
    std::vector<int> Next;
    std::vector<int> RecordAfter;
    bool FirstMerge = false;
};

std::ostream& operator<<(std::ostream& out, const ClearCase& c) {
    return out << c.Name;
}

class StageClear : public BetweenWaves, public testing::WithParamInterface<ClearCase> {};

// The last wave's pickup, the merge list shown with the deck (the picked card in it) and closed
// with the merged deck, then the save of the cleared stage, the events and the next scene asked for.
TEST_P(StageClear, SavesTheClearedStageReportsItAndLoadsTheNextBattle) {
    const ClearCase c = GetParam();
    engine::Random::SeedShared(11);
    engine::LogCapture capture;
    auto lines = std::make_shared<std::vector<std::string>>();
    Start(
        {.EditSave =
             [&c](nlohmann::json& save) {
                 save["_battleSaveData"]["_currentWorldId"] = c.World;
                 save["_battleSaveData"]["_currentStageId"] = c.Stage;
                 save["_battleSaveData"]["_currentWaveNo"] = c.LastWave;
                 save["_battleSaveData"]["_isMergeTutorialEnd"] = c.TutorialEnded;
                 save["_battleSaveData"]["_gameOverCount"] = 2;
                 save["_commonSaveData"]["_ownMoney"] = 50;
                 save["_recordSaveData"]["_highestWorldId"] = c.RecordBefore[0];
                 save["_recordSaveData"]["_highestStageId"] = c.RecordBefore[1];
                 save["_recordSaveData"]["_highestWaveNo"] = c.RecordBefore[2];
                 save["_recordSaveData"]["_totalMergeCount"] = 9;
                 save["_recordSaveData"]["_gameOverCount"] = 4;
             },
         .BeforeScope =
             [lines] {
                 auto& hub =
                     engine::SceneObject::Create("Hub").AddComponent<KestrelFramework::Fw::MediationManager>(
                         std::make_shared<analyticstest::FakeGameAnalyticsClient>(lines),
                         std::make_shared<analyticstest::FakeAdjustClient>(lines));
                 Orrin::Game::ApplicationManager::InstallEventLogForTests(
                     std::make_unique<Orrin::Game::EventLogManager>(hub));
             }});
    ToBattling();
    KillWave();
    const std::shared_ptr<Battle::BattleCardState> picked = PickAndArrive();
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(Phase(), BattlePhase::CardMerge) << "no wave after the last";

    EXPECT_EQ(mergeList->Mode().Value(), Battle::MergeCardListMode::Show);
    std::vector<int> deckIds;
    for (const auto& card : Flow().CardStates()) {
        deckIds.push_back(card->CardId());
    }
    EXPECT_EQ(mergeList->CardIds(), deckIds);
    EXPECT_EQ(readList->CardIds(), deckIds);
    EXPECT_EQ(std::count(Flow().CardStates().begin(), Flow().CardStates().end(), picked), 1)
        << "the picked card is merged with the rest";
    EXPECT_EQ(BattleClocks::DeckClock().PauseCount(), 2) << "the pickup's other pause and the merge's";
    ASSERT_EQ(SaveManager().Battle().CurrentWaveNo(), c.LastWave) << "no wave was saved";

    const std::vector<int> merged = {picked->CardId(), deckIds.front()};
    lines->clear();
    mergeList->Hide(merged);
    ASSERT_EQ(Phase(), BattlePhase::NextStage);

    const nlohmann::json saved = nlohmann::json::parse(SavedText());
    const auto& battle = saved["_battleSaveData"];
    EXPECT_EQ(
        (std::vector<int>{battle["_currentWorldId"], battle["_currentStageId"], battle["_currentWaveNo"]}),
        c.Next);
    EXPECT_EQ(battle["_ownCardIds"].get<std::vector<int>>(), merged);
    EXPECT_EQ(saved["_commonSaveData"]["_ownMoney"], money->Money().Value());
    EXPECT_EQ(saved["_playerSaveData"]["_currentHp"], static_cast<int>(players.made->Hp().Value()));
    const auto& record = saved["_recordSaveData"];
    EXPECT_EQ(
        (std::vector<int>{record["_highestWorldId"], record["_highestStageId"], record["_highestWaveNo"]}),
        c.RecordAfter);

    std::vector<std::string> events;
    for (const std::string& line : *lines) {
        if (line.rfind("ga ", 0) == 0) {
            events.push_back(line);
        }
    }
    std::vector<std::string> expected;
    if (c.FirstMerge) {
        expected.push_back("ga first_merge event_version=1 total_merge_count=9");
    }
    expected.push_back(fmt::format("ga stage_clear event_version=1 world_id={} stage_id={} game_over_count=4",
                                   c.World, c.Stage));
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(capture.Contains("'Battle'")) << "the battle scene is loaded again (the rig has no scenes)";

    mergeList->Hide(merged);
    EXPECT_EQ(Phase(), BattlePhase::NextStage) << "a late close changes nothing";
    Orrin::Game::ApplicationManager::InstallEventLogForTests(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StageClear,
    testing::Values(ClearCase{"FirstClearOfTheRun", 1, 1, 3, false, {1, 1, 3}, {1, 2, 1}, {1, 2, 1}, true},
                    ClearCase{
                        "TutorialEndedAtTheStart", 1, 1, 3, true, {1, 1, 3}, {1, 2, 1}, {1, 2, 1}, false},
                    ClearCase{"ALaterStage", 1, 2, 3, false, {1, 2, 3}, {1, 3, 1}, {1, 3, 1}, false},
                    ClearCase{"LastStageOfAWorld", 1, 5, 5, false, {1, 5, 5}, {2, 1, 1}, {2, 1, 1}, false},
                    ClearCase{"LastStageOfTheLastWorldWrapsToWorldOne",
                              3,
                              5,
                              5,
                              false,
                              {3, 5, 5},
                              {1, 1, 1},
                              {3, 5, 5},
                              false}),
    [](const testing::TestParamInfo<ClearCase>& info) { return info.param.Name; });

} // namespace

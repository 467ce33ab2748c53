/*
 * Tests the save tree itself: its default text, reading and repair, dealing the starting deck, and
 * the rules for moving through stages and records. Text becomes a tree in one pass that reads the
 * fields, replaces bad values, drops owned ids that name no card, and deals a deck if no owned
 * card is left. Repair and dealing look at the master tables, so a test installs a master before
 * it reads a save. The manager adds storage around this, and tests that need a restart or repeated
 * deals go through it.
 */
#include "game/save/SaveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/master/StageWaveData.h"
#include "game/save/SaveDataManager.h"
#include "support/SaveTestFixture.h"

namespace Orrin::Game {
namespace {

// The exact text of a newly built tree, including key order, so adding, renaming or reordering a
// stored field means changing it here. Most of the -1 values are replaced on reading; _currentHp
// keeps its -1.
constexpr const char* FirstRunText =
    R"({"_commonSaveData":{"_ownMoney":-1},"_battleSaveData":{"_currentWorldId":-1,"_currentStageId":-1,)"
    R"("_currentWaveNo":-1,"_ownCardIds":[],"_carryOverCardIds":[],"_gameOverCount":0,"_battleSpeedIndex":0,)"
    R"("_isMergeTutorialEnd":false},"_playerSaveData":{"_hpLevel":-1,"_deckLevel":-1,"_carryOverLevel":-1,)"
    R"("_currentHp":-1},"_recordSaveData":{"_highestWorldId":-1,"_highestStageId":-1,"_highestWaveNo":-1,)"
    R"("_totalMergeCount":-1,"_gameOverCount":-1,"_totalPlayTimeSecond":-1}})";

// The ids a deal may draw from in the small master. Card 21 exists there too but is not in this
// set, which lets the tests tell a kept card from a dealt one.
const std::set<int> LevelOneOfSmallMaster{11, 12, 13};

// Parses and repairs a save. If no tree comes back, the check fails with the text shown and a
// default tree is returned, so the calling test can carry on without touching an empty optional.
SaveData Read(const std::string& text) {
    std::optional<SaveData> tree = SaveData::FromText(text);
    EXPECT_TRUE(tree.has_value()) << text;
    return tree ? std::move(*tree) : SaveData();
}

// An empty list passes, so the callers check the size of the deck as well.
bool AllIn(const std::vector<int>& ids, const std::set<int>& allowed) {
    return std::all_of(ids.begin(), ids.end(), [&](int id) { return allowed.count(id) == 1; });
}

class SaveDataTest : public SaveTestFixture {};

TEST_F(SaveDataTest, FirstRunWritesTheConstructorDefaultsAndLoadsRepairedValues) {
    UseSmallMaster();
    EXPECT_EQ(SaveData().ToText(), FirstRunText);

    SaveDataManager manager;
    manager.Load();
    // Repair changes the loaded tree and not the stored text: the store still says -1 for the
    // world while the getter below answers 1.
    EXPECT_EQ(LocalPrefs::GetString(SaveData::SaveDataKey), std::optional<std::string>(FirstRunText));

    const BattleSaveData& battle = manager.Battle();
    EXPECT_EQ(std::make_tuple(battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo()),
              std::make_tuple(1, 1, 1));
    EXPECT_EQ(battle.OwnCardIds().size(), 4u);
    EXPECT_TRUE(AllIn(battle.OwnCardIds(), LevelOneOfSmallMaster));
    EXPECT_TRUE(battle.CarryOverCardIds().empty());
    EXPECT_EQ(battle.GameOverCount(), 0);
    EXPECT_EQ(manager.Common().OwnMoney(), 0);
    const PlayerSaveData& player = manager.Player();
    EXPECT_EQ(
        std::make_tuple(player.HpLevel(), player.DeckLevel(), player.CarryOverLevel(), player.CurrentHp()),
        std::make_tuple(1, 1, 1, -1));
    const RecordSaveData& record = manager.Record();
    EXPECT_EQ(std::make_tuple(record.HighestWorldId(), record.HighestStageId(), record.HighestWaveNo()),
              std::make_tuple(1, 1, 1));
    EXPECT_EQ(std::make_tuple(record.TotalMergeCount(), record.GameOverCount(), record.TotalPlayTimeSecond()),
              std::make_tuple(0, 0, 0));
}

TEST_F(SaveDataTest, SavedTreeReadsBackFieldForFieldAfterARestart) {
    UseSmallMaster();
    SaveDataManager manager;
    manager.Load();
    manager.Battle().SetOwnCardIds({13, 21, 11});
    // The order matters, because advancing the stage sets the wave back to 1. From 1/1/1 the calls
    // give 1/2/1 and then 1/2/2; the other way round they would end at 1/2/1.
    manager.Battle().AdvanceStage();
    manager.Battle().AdvanceWave();
    manager.Battle().SetBattleSpeedIndex(2);
    manager.Battle().SetMergeTutorialEnd();
    manager.Common().SetOwnMoney(1234);
    manager.Player().SetHpLevel(3);
    manager.Player().SetDeckLevel(4);
    manager.Player().SetCarryOverLevel(5);
    manager.Player().SetCurrentHp(77);
    manager.Record().UpdateHighest(1, 2, 2);
    // The repaired count starts at 0, so adding 1 and 6 must give 7 after the restart.
    manager.Record().AddMergeCount(1);
    manager.Record().AddMergeCount(6);
    manager.Record().AddGameOverCount();
    // Taken before the save, so the comparison after the restart shows that neither writing nor
    // repair on reading alters values that are already valid.
    const std::string before = manager.SaveData().ToText();
    manager.Save();

    LocalPrefs::Close();
    LocalPrefs::Init();
    SaveDataManager restarted;
    restarted.Load();
    EXPECT_EQ(restarted.SaveData().ToText(), before);
    const BattleSaveData& battle = restarted.Battle();
    EXPECT_EQ(battle.OwnCardIds(), (std::vector<int>{13, 21, 11}));
    EXPECT_EQ(std::make_tuple(battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo()),
              std::make_tuple(1, 2, 2));
    EXPECT_EQ(battle.BattleSpeedIndex(), 2);
    EXPECT_TRUE(battle.IsMergeTutorialEnd());
    EXPECT_EQ(restarted.Common().OwnMoney(), 1234);
    EXPECT_EQ(restarted.Player().CurrentHp(), 77);
    EXPECT_EQ(restarted.Player().CarryOverLevel(), 5);
    EXPECT_EQ(restarted.Record().TotalMergeCount(), 7);
    EXPECT_EQ(restarted.Record().GameOverCount(), 1);
    EXPECT_EQ(restarted.Record().HighestStageId(), 2);
}

TEST_F(SaveDataTest, RepairBringsOnlyOutOfRangeValuesBack) {
    UseSmallMaster();
    // Mixes negative values with zeros, because repair treats them differently, and adds unknown
    // keys at two levels, which must not stop the read. The deck holds a valid card, so nothing is
    // dealt.
    const SaveData tree = Read(
        R"({"_commonSaveData":{"_ownMoney":-5},)"
        R"("_battleSaveData":{"_currentWorldId":-3,"_currentStageId":0,"_currentWaveNo":0,"_ownCardIds":[12],)"
        R"("_unknown":{"deep":[1]}},)"
        R"("_playerSaveData":{"_hpLevel":-2,"_deckLevel":0,"_carryOverLevel":-1,"_currentHp":-9},)"
        R"("_recordSaveData":{"_highestWorldId":-1,"_highestStageId":0,"_highestWaveNo":-4,)"
        R"("_totalMergeCount":-1,"_gameOverCount":-8,"_totalPlayTimeSecond":-2},"_extra":5})");
    EXPECT_EQ(tree.Common().OwnMoney(), 0);
    // Negatives are raised and zeros are left alone: world -3 becomes 1, while stage 0 and wave 0
    // stay 0.
    EXPECT_EQ(std::make_tuple(tree.Battle().CurrentWorldId(), tree.Battle().CurrentStageId(),
                              tree.Battle().CurrentWaveNo()),
              std::make_tuple(1, 0, 0));
    EXPECT_EQ(tree.Battle().OwnCardIds(), std::vector<int>{12});
    // The current HP is not repaired at all: -9 comes back as it was, while the level of -2 beside
    // it becomes 1.
    EXPECT_EQ(std::make_tuple(tree.Player().HpLevel(), tree.Player().DeckLevel(),
                              tree.Player().CarryOverLevel(), tree.Player().CurrentHp()),
              std::make_tuple(1, 0, 1, -9));
    const RecordSaveData& record = tree.Record();
    EXPECT_EQ(std::make_tuple(record.HighestWorldId(), record.HighestStageId(), record.HighestWaveNo()),
              std::make_tuple(1, 0, 1));
    EXPECT_EQ(std::make_tuple(record.TotalMergeCount(), record.GameOverCount(), record.TotalPlayTimeSecond()),
              std::make_tuple(0, 0, 0));
}

TEST_F(SaveDataTest, AbsentKeysAndSubRecordsFallBackToTheirDefaults) {
    UseSmallMaster();
    // One field is present and the rest of its record and the other three records are missing. The
    // missing fields take their defaults and are then repaired, so the empty default deck leads to
    // a deal of four.
    const SaveData tree = Read(R"({"_battleSaveData":{"_battleSpeedIndex":1}})");
    EXPECT_EQ(tree.Battle().BattleSpeedIndex(), 1);
    EXPECT_EQ(tree.Battle().CurrentWaveNo(), 1);
    EXPECT_EQ(tree.Battle().OwnCardIds().size(), 4u);
    EXPECT_EQ(tree.Common().OwnMoney(), 0);
    EXPECT_EQ(tree.Player().HpLevel(), 1);
    EXPECT_EQ(tree.Record().HighestWaveNo(), 1);
}

TEST_F(SaveDataTest, FieldOfTheWrongTypeKeepsItsDefaultWithOneLine) {
    UseSmallMaster();
    struct Case {
        const char* text;
        const char* key;
    };
    // Types are matched strictly: 3000000000 does not fit an int, 2.5 is not whole, 1 is not a
    // bool, and null counts as a wrong type, not as a missing key. One bad element rejects its
    // whole list, so [11,"12"] does not leave a deck of 11. A record that is not an object falls
    // back as a whole.
    const Case cases[] = {
        {R"({"_commonSaveData":{"_ownMoney":"lots"}})", "_ownMoney"},
        {R"({"_commonSaveData":{"_ownMoney":3000000000}})", "_ownMoney"},
        {R"({"_battleSaveData":{"_currentWaveNo":2.5}})", "_currentWaveNo"},
        {R"({"_battleSaveData":{"_isMergeTutorialEnd":1}})", "_isMergeTutorialEnd"},
        {R"({"_battleSaveData":{"_ownCardIds":[11,"12"]}})", "_ownCardIds"},
        {R"({"_battleSaveData":{"_carryOverCardIds":{"a":1}}})", "_carryOverCardIds"},
        {R"({"_playerSaveData":[1,2]})", "_playerSaveData"},
        {R"({"_recordSaveData":{"_gameOverCount":null}})", "_gameOverCount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the counts below cover this read alone.
        engine::LogCapture capture;
        const SaveData tree = Read(c.text);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, c.key), 1u);
        // Each default is then repaired as if the key were absent.
        EXPECT_EQ(tree.Common().OwnMoney(), 0);
        EXPECT_EQ(tree.Battle().CurrentWaveNo(), 1);
        EXPECT_FALSE(tree.Battle().IsMergeTutorialEnd());
        EXPECT_EQ(tree.Battle().OwnCardIds().size(), 4u);
        EXPECT_TRUE(AllIn(tree.Battle().OwnCardIds(), LevelOneOfSmallMaster));
        EXPECT_TRUE(tree.Battle().CarryOverCardIds().empty());
        EXPECT_EQ(tree.Player().HpLevel(), 1);
        EXPECT_EQ(tree.Record().GameOverCount(), 0);
    }
}

TEST_F(SaveDataTest, OwnedIdsNamingNoCardAreDroppedBeforeTheDealIsDecided) {
    UseSmallMaster();
    {
        engine::LogCapture capture;
        // Dropping 999 and -4 leaves two cards in their old order. The deck is not empty, so it is
        // not topped up to four, and both dropped ids share one log line.
        const SaveData tree = Read(R"({"_battleSaveData":{"_ownCardIds":[11,999,21,-4]}})");
        EXPECT_EQ(tree.Battle().OwnCardIds(), (std::vector<int>{11, 21}));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("999, -4"));
    }
    {
        engine::LogCapture capture;
        // No id names a card, so the deck is empty after the drop and a full deal follows. If the
        // deal were decided before the drop, the player would be left without cards.
        const SaveData tree = Read(R"({"_battleSaveData":{"_ownCardIds":[998,999]}})");
        EXPECT_EQ(tree.Battle().OwnCardIds().size(), 4u);
        EXPECT_TRUE(AllIn(tree.Battle().OwnCardIds(), LevelOneOfSmallMaster));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "998, 999"), 1u);
    }
}

// A master table that makes dealing impossible, with the text the log line must contain.
// settingsRows is just the array of rows, while cards is a whole table with its "Rows" member.
struct DealFault {
    const char* settingsRows;
    const char* cards; // null: the small master's cards
    const char* fragment;
};

// Uses WithParamInterface because the fixture already brings in testing::Test; TestWithParam would
// add it as a base a second time.
class SaveDealFaultTest : public SaveTestFixture, public testing::WithParamInterface<DealFault> {};

TEST_P(SaveDealFaultTest, DealsWhatItCanWithOneLine) {
    const DealFault& c = GetParam();
    if (c.cards != nullptr) {
        // Here the rows are wrapped into a table by hand, while UseSmallMaster() below is given
        // the bare array.
        UseFixtureMaster({{"BattleSettingsMaster", std::string(R"({"Rows":)") + c.settingsRows + "}"},
                          {"CardMaster", c.cards}});
    } else {
        UseSmallMaster(c.settingsRows);
    }
    engine::LogCapture capture;
    const SaveData fresh = Read(R"({"_battleSaveData":{}})");
    EXPECT_TRUE(fresh.Battle().OwnCardIds().empty());
    // Cards carried over still reach the deck when nothing can be dealt, duplicates included.
    // Using the same id twice keeps the expected list the same however the deck is shuffled.
    const SaveData carried = Read(R"({"_battleSaveData":{"_carryOverCardIds":[21,21]}})");
    EXPECT_EQ(carried.Battle().OwnCardIds(), (std::vector<int>{21, 21}));
    // One line for each of the two reads: a failed deal is reported again on the next read.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, c.fragment), 2u);
}

// Three ways for a deal to fail: no settings row, a negative card count, and a valid count of 4
// with no level-1 card to draw.
INSTANTIATE_TEST_SUITE_P(SaveData, SaveDealFaultTest,
                         testing::Values(DealFault{"[]", nullptr, "no battle settings row"},
                                         DealFault{R"([{"ID":1,"InitialCardCount":-3}])", nullptr,
                                                   "InitialCardCount is -3"},
                                         DealFault{R"([{"ID":1,"InitialCardCount":4}])",
                                                   R"({"Rows":[{"ID":21,"Level":2}]})", "no level-1 card"}));

TEST_F(SaveDataTest, GameOverResetDealsAfreshWithTheKeptCardsShuffledIn) {
    UseSmallMaster();
    SaveDataManager manager;
    manager.Load();
    manager.Battle().AdvanceStage();
    manager.Battle().AdvanceWave();
    // Read before the reset, which adds one to the count itself.
    const int gameOvers = manager.Battle().GameOverCount();
    // Hands over the cards to keep. The reset returns the position to 1/1/1 and leaves the deck to
    // be dealt on the next load, where the kept cards are mixed in.
    manager.Battle().ResetForGameOver({21, 11});
    manager.Player().SetCurrentHp(-1);
    manager.Save();

    std::set<std::size_t> placesOfKeptCard;
    std::set<std::vector<int>> deals;
    for (int load = 0; load < 12; ++load) {
        manager.Load();
        const BattleSaveData& battle = manager.Battle();
        EXPECT_EQ(std::make_tuple(battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo()),
                  std::make_tuple(1, 1, 1));
        EXPECT_EQ(battle.GameOverCount(), gameOvers + 1);
        EXPECT_EQ(battle.CarryOverCardIds(), (std::vector<int>{21, 11}));
        const std::vector<int>& own = battle.OwnCardIds();
        // Four dealt cards and two kept ones. This is an ASSERT because the counts and places
        // below make sense only for a deck of six.
        ASSERT_EQ(own.size(), 6u);
        EXPECT_EQ(std::count(own.begin(), own.end(), 21), 1);
        // Five cards are level 1: the four dealt and the kept 11. The sixth is the kept 21, which
        // a deal cannot draw, so finding it gives the place of a kept card.
        EXPECT_EQ(std::count_if(own.begin(), own.end(),
                                [](int id) { return LevelOneOfSmallMaster.count(id) == 1; }),
                  5);
        placesOfKeptCard.insert(
            static_cast<std::size_t>(std::find(own.begin(), own.end(), 21) - own.begin()));
        deals.insert(own);
    }
    // Not saved, so every load deals again; the kept card lands anywhere, not only after the deal.
    EXPECT_GT(deals.size(), 1u);
    // Cards simply added after the four dealt ones could put 21 only at index 4 or 5, which is two
    // places at most. Seeing more than two over twelve loads needs a shuffle of the whole deck.
    EXPECT_GT(placesOfKeptCard.size(), 2u);
}

TEST_F(SaveDataTest, AdvanceStageMovesToTheNextWorldAndWrapsToTheFirst) {
    UseSmallMaster();
    // Starts at wave 2 to show that advancing sets the wave to 1. World 1 has two stages and world
    // 2 has one in this master, so the steps go to the next stage, then to the next world, then
    // back to 1/1.
    SaveData tree =
        Read(R"({"_battleSaveData":{"_currentWorldId":1,"_currentStageId":1,"_currentWaveNo":2}})");
    BattleSaveData& battle = tree.Battle();
    const std::tuple<int, int, int> expected[] = {{1, 2, 1}, {2, 1, 1}, {1, 1, 1}};
    for (const auto& position : expected) {
        battle.AdvanceStage();
        EXPECT_EQ(std::make_tuple(battle.CurrentWorldId(), battle.CurrentStageId(), battle.CurrentWaveNo()),
                  position);
    }
}

TEST_F(SaveDataTest, AdvanceStageWalksEveryShippedStageOnceThenWraps) {
    UseShippedMaster();
    const MasterManager* master = ApplicationManager::MasterManager();
    ASSERT_NE(master, nullptr);
    // A set of pairs sorts by world and then by stage, which is the order the walk is expected to
    // take. Taking only rows of wave 1 enters a stage once, however many waves it has.
    std::set<std::pair<int, int>> firstWaves;
    for (const auto& row : master->BattleStageMaster()->Rows) {
        if (row.WaveNo == 1) {
            firstWaves.insert({row.WorldId, row.StageId});
        }
    }
    ASSERT_GE(firstWaves.size(), 15u);

    SaveData tree = Read(R"({"_battleSaveData":{"_ownCardIds":[101]}})");
    BattleSaveData& battle = tree.Battle();
    // Holds the starting position as well, so the walk ends up one entry longer than the number of
    // stages. With 15 stages it has 16 entries, and the last must be 1/1 again; that one is
    // removed before the comparison.
    std::vector<std::pair<int, int>> walked{{battle.CurrentWorldId(), battle.CurrentStageId()}};
    for (std::size_t step = 0; step < firstWaves.size(); ++step) {
        battle.AdvanceStage();
        EXPECT_EQ(battle.CurrentWaveNo(), 1);
        walked.emplace_back(battle.CurrentWorldId(), battle.CurrentStageId());
    }
    EXPECT_EQ(walked.back(), std::make_pair(1, 1));
    walked.pop_back();
    // Every stage of every world, in world then stage order, each once.
    const std::vector<std::pair<int, int>> everyStage(firstWaves.begin(), firstWaves.end());
    EXPECT_EQ(walked, everyStage);
    int worldsSeen = 0;
    for (std::size_t i = 1; i < walked.size(); ++i) {
        // Counts changes of world between neighbours, so a result of 2 means the walk passed
        // through at least three worlds.
        worldsSeen += walked[i].first != walked[i - 1].first ? 1 : 0;
    }
    EXPECT_GE(worldsSeen, 2);
}

TEST_F(SaveDataTest, HighestRecordOnlyMovesForward) {
    UseSmallMaster();
    SaveData tree =
        Read(R"({"_recordSaveData":{"_highestWorldId":1,"_highestStageId":3,"_highestWaveNo":2}})");
    RecordSaveData& record = tree.Record();
    // Positions are compared by world, then stage, then wave. So 1/1/5 does not beat 1/3/2 despite
    // its higher wave, and 2/1/1 beats 1/3/4 although its stage and wave are lower. A step starts
    // from the record the one before it left, so the rows cannot be reordered freely.
    const std::tuple<int, int, int, int, int, int> steps[] = {
        // update with -> record afterwards
        {1, 1, 5, 1, 3, 2}, {1, 3, 1, 1, 3, 2}, {1, 3, 2, 1, 3, 2}, {1, 3, 4, 1, 3, 4},
        {2, 1, 1, 2, 1, 1}, {1, 9, 9, 2, 1, 1}, {2, 1, 2, 2, 1, 2},
    };
    for (const auto& [world, stage, wave, w, s, v] : steps) {
        record.UpdateHighest(world, stage, wave);
        EXPECT_EQ(std::make_tuple(record.HighestWorldId(), record.HighestStageId(), record.HighestWaveNo()),
                  std::make_tuple(w, s, v))
            << "after " << world << "/" << stage << "/" << wave;
    }
}

} // namespace
} // namespace Orrin::Game

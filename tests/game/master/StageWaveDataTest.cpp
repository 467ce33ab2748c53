/*
 * Looks up battle waves by world, stage and wave number, first in a small table written here and
 * then in the shipped tables. A lookup answers from the master tables installed at that moment, so
 * a test installs them before the lookups it expects to succeed. The last test feeds the enemy
 * text it finds to the parser, so it also checks that the shipped text can be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/master/EnemyListParser.h"
#include "game/master/StageWaveData.h"
#include "support/MasterTestTables.h"

using Orrin::Game::EnemyListParser;
using Orrin::Game::StageWaveData;

namespace {

// Rows 1 and 3 share the key 1/2/1, so answering with the last match would give "9:9" instead of
// "3:2". Row 4 leaves out Enemies, which must read as empty text.
const char* kStages = R"({"Rows": [
    {"ID": 1, "WorldId": 1, "StageId": 2, "WaveNo": 1, "Enemies": "3:2"},
    {"ID": 2, "WorldId": 1, "StageId": 2, "WaveNo": 2, "Enemies": "4:1"},
    {"ID": 3, "WorldId": 1, "StageId": 2, "WaveNo": 1, "Enemies": "9:9"},
    {"ID": 4, "WorldId": 2, "StageId": 1, "WaveNo": 1}]})";

TEST(StageWaveData, FindsTheFirstMatchingRowAsAFreshValue) {
    gametest::InstallMasterTables({{"BattleStageMaster", kStages}});
    const auto wave = StageWaveData::Find(1, 2, 2);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->WorldId(), 1);
    EXPECT_EQ(wave->StageId(), 2);
    EXPECT_EQ(wave->WaveNo(), 2);
    EXPECT_EQ(wave->Enemies(), "4:1");
    EXPECT_EQ(StageWaveData::Find(1, 2, 1)->Enemies(), "3:2");
    EXPECT_EQ(StageWaveData::Find(2, 1)->Enemies(), "");
}

TEST(StageWaveData, TwoArgumentFindIsTheFirstWave) {
    gametest::InstallMasterTables({{"BattleStageMaster", kStages}});
    EXPECT_EQ(StageWaveData::Find(1, 2)->WaveNo(), 1);
    EXPECT_EQ(StageWaveData::Find(1, 2)->Enemies(), StageWaveData::Find(1, 2, 1)->Enemies());
}

TEST(StageWaveData, MissingWaveOrMasterDataAnswersNoneQuietly) {
    engine::LogCapture capture;
    EXPECT_FALSE(StageWaveData::Find(1, 1, 1).has_value()); // no root yet
    gametest::InstallMasterTables({{"BattleStageMaster", kStages}});
    EXPECT_FALSE(StageWaveData::Find(1, 2, 3).has_value());
    EXPECT_FALSE(StageWaveData::Find(3, 1).has_value());
    EXPECT_FALSE(StageWaveData::Find(0, 0, 0).has_value());
    EXPECT_TRUE(capture.Entries().empty());
}

// Walks the shipped game the way the battle does: every wave from 1 until one is missing, for
// every stage until one has no wave 1, for every world until one has no stage 1.
TEST(StageWaveData, ShippedWorldsPlayThroughWithEnemiesInEveryWave) {
    engine::LogCapture capture;
    gametest::InstallMasterTables(); // every shipped member reads with its own type: nothing logged
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
    int worlds = 0;
    for (int world = 1; StageWaveData::Find(world, 1); ++world, ++worlds) {
        int stages = 0;
        for (int stage = 1; StageWaveData::Find(world, stage); ++stage, ++stages) {
            int waves = 0;
            // The declaration is also the loop condition: an empty optional ends the loop, so data
            // can be dereferenced in the body. For a stage with three waves, the lookup of wave 4
            // ends it with waves at 3.
            for (int wave = 1; const auto data = StageWaveData::Find(world, stage, wave); ++wave, ++waves) {
                EXPECT_FALSE(EnemyListParser::Parse(data->Enemies(), 20).empty());
            }
            EXPECT_GE(waves, 3);
            EXPECT_LE(waves, 5);
        }
        EXPECT_GE(stages, 5);
    }
    EXPECT_GE(worlds, 3);
}

} // namespace

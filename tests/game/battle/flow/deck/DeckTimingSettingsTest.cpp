/*
 * Checks that DeckTimingSettings takes its timings from the master row of a deck level, and falls
 * back to its defaults with one logged error when no row has that level. The tests use small
 * tables built in memory, except the last, which loads the game's own data file to compare it with
 * the defaults.
 */
#include "game/battle/flow/deck/DeckTimingSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "game/master/BattleDeckMaster.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

// The five fixed timings all differ, so a value copied into the wrong field shows up. Only
// NextCardInterval varies, which tells the rows apart.
BattleDeckMasterRow Row(int id, int level, float nextCardInterval) {
    BattleDeckMasterRow row;
    row.ID = id;
    row.Level = level;
    row.NextCardInterval = nextCardInterval;
    row.ToLaneTime = 0.1f;
    row.LaneMoveTime = 0.2f;
    row.ToGraveyardTime = 0.3f;
    row.ToDeckNextCardInterval = 0.4f;
    row.ToDeckTime = 0.5f;
    return row;
}

TEST(DeckTimingSettings, ALevelTakesTheSixTimingsOfItsFirstRowByLevel) {
    BattleDeckMaster master;
    // Looked up by Level, not by ID; the first of two rows of one level wins.
    master.Rows = {Row(1, 2, 0.9f), Row(2, 3, 0.8f), Row(3, 3, 0.7f)};
    engine::LogCapture capture;
    const DeckTimingSettings settings = DeckTimingSettings::ForDeckLevel(master, 3);
    // 0.8 belongs to the row with ID 2 and Level 3. A lookup by ID, or one that took the last
    // match, would give 0.7.
    EXPECT_EQ(settings.NextCardInterval, 0.8f);
    EXPECT_EQ(settings.ToLaneTime, 0.1f);
    EXPECT_EQ(settings.LaneMoveTime, 0.2f);
    EXPECT_EQ(settings.ToGraveyardTime, 0.3f);
    EXPECT_EQ(settings.ToDeckNextCardInterval, 0.4f);
    EXPECT_EQ(settings.ToDeckTime, 0.5f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST(DeckTimingSettings, ALevelWithoutARowLogsOnceAndAnswersTheDefaults) {
    BattleDeckMaster master;
    master.Rows = {Row(1, 1, 0.9f), Row(2, 2, 0.8f)};
    // One level below and one above those in the table.
    for (int level : {0, 7}) {
        SCOPED_TRACE(level);
        engine::LogCapture capture;
        const DeckTimingSettings settings = DeckTimingSettings::ForDeckLevel(master, level);
        EXPECT_EQ(settings, DeckTimingSettings{});
        EXPECT_GT(settings.NextCardInterval, 0.0f); // the timer can still be armed
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "level " + std::to_string(level)), 1u);
    }
}

// The defaults in code and the level 1 row of the data file must change together, or this test
// fails.
TEST(DeckTimingSettings, DefaultsAreTheShippedFirstLevel) {
    std::ifstream file(std::filesystem::path(QUILLON_SOURCE_DIR) / "assets" / "master" /
                       "BattleDeckMaster.json");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    BattleDeckMaster master;
    ASSERT_TRUE(master.LoadFromJson(text.str()));
    // Capturing starts after loading, so only errors from the lookup are counted.
    engine::LogCapture capture;
    EXPECT_EQ(DeckTimingSettings::ForDeckLevel(master, 1), DeckTimingSettings{});
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

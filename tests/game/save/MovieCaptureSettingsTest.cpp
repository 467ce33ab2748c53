/*
 * Checks how capture settings are read from JSON, with and without the asset system. The two id
 * lists are stored as comma-separated text and parsed when asked for, so a bad list shows up as a
 * failed result from its getter and not as a failed load. The asset tests go through the
 * catalogue: it has to be read first, then the load is started, then frames are stepped until the
 * task is done. Log captures are opened before the calls they judge, because the number of error
 * lines is part of what is tested.
 */
#include "game/save/MovieCaptureSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace Orrin::Game {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Ids = std::optional<std::vector<int>>;

// Builds the settings straight from JSON in memory, so tests using it need neither a catalogue nor
// stepped frames.
MovieCaptureSettings FromJson(nlohmann::ordered_json data) {
    return engine::SettingsAsset(std::move(data)).As<MovieCaptureSettings>();
}

// One row of the table below. The name becomes part of the test name, so it must be unique and
// hold only letters, digits or underscores. ids is compared only when ok is true; a successful
// parse may still carry nullopt, which means there is no list.
struct IdsCase {
    const char* name;
    const char* text;
    bool ok;
    Ids ids;
};

class MovieCaptureIds : public testing::TestWithParam<IdsCase> {};

TEST_P(MovieCaptureIds, ParseCommaSeparatedIntegersOrFail) {
    const IdsCase& c = GetParam();
    LogCapture capture;
    // The second argument names the field for messages: on failure it must appear in the error
    // text and in exactly one logged error, so a maintainer can tell which list was bad.
    auto result = MovieCaptureSettings::ParseIds(c.text, "_initialCards");
    ASSERT_EQ(result.Ok(), c.ok) << (result.Ok() ? "parsed" : result.ErrorText());
    if (c.ok) {
        EXPECT_EQ(result.Value(), c.ids);
        EXPECT_EQ(capture.Entries().size(), 0u);
    } else {
        EXPECT_NE(result.ErrorText().find("_initialCards"), std::string::npos) << result.ErrorText();
        EXPECT_EQ(capture.Count(LogLevel::Error, "_initialCards"), 1u);
    }
}

// A piece must be one whole integer that fits an int, with blanks around it and a single sign
// allowed. So "12a" and "4.0" fail instead of reading as 12 or 4, and one bad piece fails the
// whole list: "5,abc" does not give 5. Both ends of the int range are paired with the first value
// beyond them.
INSTANTIATE_TEST_SUITE_P(
    Table, MovieCaptureIds,
    testing::Values(
        IdsCase{"DuplicatesAndOrderKept", "101,102,101", true, std::vector<int>{101, 102, 101}},
        IdsCase{"EmptyIsNone", "", true, std::nullopt}, IdsCase{"One", "7", true, std::vector<int>{7}},
        IdsCase{"BlanksAndSigns", " 7 , -3,+4", true, std::vector<int>{7, -3, 4}},
        IdsCase{"IntRangeEnds", "-2147483648,2147483647", true, std::vector<int>{-2147483648, 2147483647}},
        IdsCase{"TrailingComma", "101,102,", false, std::nullopt},
        IdsCase{"LeadingComma", ",5", false, std::nullopt},
        IdsCase{"EmptyMiddlePiece", "5,,6", false, std::nullopt},
        IdsCase{"OnlyAComma", ",", false, std::nullopt}, IdsCase{"Blank", " ", false, std::nullopt},
        IdsCase{"NotANumber", "5,abc", false, std::nullopt},
        IdsCase{"TrailingLetters", "12a", false, std::nullopt},
        IdsCase{"Fraction", "4.0", false, std::nullopt}, IdsCase{"Hex", "0x10", false, std::nullopt},
        IdsCase{"DoubleSign", "+-4", false, std::nullopt},
        IdsCase{"AboveIntRange", "2147483648", false, std::nullopt},
        IdsCase{"BelowIntRange", "-2147483649", false, std::nullopt}),
    [](const testing::TestParamInfo<IdsCase>& info) { return std::string(info.param.name); });

TEST(MovieCaptureSettings, EachListReadsItsOwnField) {
    auto settings = FromJson({{"_initialCards", "101,102,101"}, {"_fixEnemyIds", ""}});
    auto cards = settings.GetInitialCardIds();
    ASSERT_TRUE(cards.Ok());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(cards.Value(), (Ids{{101, 102, 101}}));
    auto enemies = settings.GetFixEnemyIds();
    ASSERT_TRUE(enemies.Ok());
    EXPECT_EQ(enemies.Value(), std::nullopt);

    LogCapture capture;
    // The card list is valid while the enemy list ends in a comma. One getter must succeed and the
    // other fail, which shows that the lists are parsed apart and that the error names the right
    // field.
    auto broken = FromJson({{"_initialCards", "1"}, {"_fixEnemyIds", "3,4,"}});
    EXPECT_TRUE(broken.GetInitialCardIds().Ok());
    EXPECT_FALSE(broken.GetFixEnemyIds().Ok());
    EXPECT_EQ(capture.Count(LogLevel::Error, "_fixEnemyIds"), 1u);
}

class MovieCaptureSettingsAssetTest : public enginetest::EngineFixture {
protected:
    // Steps the frames a load takes and then reads its result. It uses EXPECT_TRUE because the
    // ASSERT macros return without a value and cannot be used in a function that returns one.
    template <class T> T Await(engine::Task<T>& task) {
        Steps(engine::Assets::LatencyFrames());
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }
};

TEST_F(MovieCaptureSettingsAssetTest, TheShippedFileHoldsTheDefaults) {
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    LogCapture capture;
    auto load = MovieCaptureSettings::LoadAsync();
    MovieCaptureSettings settings = Await(load);
    EXPECT_FALSE(settings.IsEndlessEnemy());
    EXPECT_EQ(settings.EndlessEnemySpawnSecond(), 1.5f);
    EXPECT_FALSE(settings.IsHpGaugeOn());
    EXPECT_FALSE(settings.IsMoneyBoxOn());
    EXPECT_FALSE(settings.IsBgGrayscale());
    EXPECT_FALSE(settings.IsBattleSpeedButtonOn());
    EXPECT_FALSE(settings.IsBattleTitleOn());
    EXPECT_FALSE(settings.IsPlayerInvincible());
    EXPECT_EQ(settings.OverridePlayerHp(), -1);
    EXPECT_EQ(settings.CardAutoLevelUpSecond(), 0.0f);
    EXPECT_FALSE(settings.IsPlayerHpZero());
    EXPECT_EQ(settings.GetInitialCardIds().Value(), std::nullopt);
    EXPECT_EQ(settings.GetFixEnemyIds().Value(), std::nullopt);
    // Compares the whole object as well, so the shipped file and a default-built object must agree
    // beyond the getters listed above.
    EXPECT_EQ(settings, MovieCaptureSettings());
    EXPECT_EQ(capture.Entries().size(), 0u);

    // The file is exactly the stored form of a new asset: no member missing, none extra.
    std::ifstream file(engine::Assets::Root() / "settings/movie-capture.json");
    // ordered_json compares objects as sequences, so the keys in the file must also stand in the
    // order ToJson() writes them.
    EXPECT_EQ(nlohmann::ordered_json::parse(file), MovieCaptureSettings().ToJson());
}

TEST_F(MovieCaptureSettingsAssetTest, AStoredFileReadsBackAndThePlayerHpZeroSwitchIsNotStored) {
    enginetest::TempFolder folder;
    folder.Write("catalog.json", R"({"assets": [
        {"address": "settings/movie-capture", "type": "settings", "file": "capture.json"}]})");
    // The values differ from the defaults, so a member that was skipped on reading would show. The
    // fractions checked in these tests, 0.25 and 1.5, are exact in binary, which lets the floats
    // be compared for equality.
    folder.Write("capture.json", R"({"_isEndlessEnemy": true, "_endlessEnemySpawnSecond": 0.25,
        "_isHpGaugeOn": true, "_isMoneyBoxOn": true, "_isBgGrayscale": true, "_isBattleSpeedButtonOn": true,
        "_isBattleTitleOn": true, "_isPlayerInvincible": true, "_overridePlayerHp": 500,
        "_cardAutoLevelUpSecond": 3, "_initialCards": "11,12", "_fixEnemyIds": "7",
        "_isPlayerHpZero": true})");
    // The root has to change before the catalogue is read, so that the address used by LoadAsync()
    // leads to capture.json in the temporary folder.
    engine::Assets::SetRoot(folder.Path());
    ASSERT_TRUE(engine::Assets::LoadCatalog());

    auto load = MovieCaptureSettings::LoadAsync();
    MovieCaptureSettings settings = Await(load);
    EXPECT_TRUE(settings.IsEndlessEnemy());
    EXPECT_EQ(settings.EndlessEnemySpawnSecond(), 0.25f);
    EXPECT_TRUE(settings.IsHpGaugeOn());
    EXPECT_TRUE(settings.IsMoneyBoxOn());
    EXPECT_TRUE(settings.IsBgGrayscale());
    EXPECT_TRUE(settings.IsBattleSpeedButtonOn());
    EXPECT_TRUE(settings.IsBattleTitleOn());
    EXPECT_TRUE(settings.IsPlayerInvincible());
    EXPECT_EQ(settings.OverridePlayerHp(), 500);
    EXPECT_EQ(settings.CardAutoLevelUpSecond(), 3.0f);
    EXPECT_EQ(settings.GetInitialCardIds().Value(), (Ids{{11, 12}}));
    EXPECT_EQ(settings.GetFixEnemyIds().Value(), (Ids{{7}}));
    // The file sets this switch to true, yet it reads as false: the key is ignored on reading,
    // just as it is left out on writing below.
    EXPECT_FALSE(settings.IsPlayerHpZero());

    nlohmann::ordered_json stored = settings.ToJson();
    EXPECT_FALSE(stored.contains("_isPlayerHpZero"));
    EXPECT_EQ(FromJson(stored), settings);
}

TEST_F(MovieCaptureSettingsAssetTest, BadMembersKeepTheirDefaultsAndAMissingAssetFaultsTheLoad) {
    LogCapture capture;
    // Text in a number field logs one error and keeps the default of -1. A null list also keeps
    // its default but logs nothing, which is why the total below is 1 and not 2. The valid member
    // beside them is still read.
    auto settings =
        FromJson({{"_overridePlayerHp", "many"}, {"_initialCards", nullptr}, {"_isHpGaugeOn", true}});
    EXPECT_EQ(settings.OverridePlayerHp(), -1);
    EXPECT_EQ(settings.GetInitialCardIds().Value(), std::nullopt);
    EXPECT_TRUE(settings.IsHpGaugeOn());
    EXPECT_EQ(capture.Count(LogLevel::Error, "'_overridePlayerHp'"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);

    auto load = MovieCaptureSettings::LoadAsync(); // no catalogue read: the address is unknown
    Steps(engine::Assets::LatencyFrames());
    // The task keeps the failure and throws it from Result(). Await() is not used here because it
    // would call Result() before the fault could be checked.
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), engine::AssetLoadError);
}

} // namespace
} // namespace Orrin::Game

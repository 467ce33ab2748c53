/*
 * Checks the validator of the game's master tables, first on the shipped content and then on a
 * small set of tables built in code. The shipped tables are read and validated once, and the tests
 * that look at them share the result. The small set passes as it stands; each rejection case takes
 * a new copy, spoils one thing and expects a particular message and number of problems. The last
 * test covers reading a folder in which files are absent or broken.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/SpriteFactory.h"
#include "game/master/ContentValidator.h"

using nlohmann::json;
using Orrin::Game::ContentReport;
using Orrin::Game::ContentValidator;

namespace {

// Built from a path fixed when compiling, so the tests find the assets whatever directory they run
// in.
const std::filesystem::path kAssets = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets";

// Joins problems one to a line, so a failed expectation prints all of them and not just their
// number.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// The catalogue's sprite entries: address to description file.
std::map<std::string, std::filesystem::path> ShippedSprites() {
    std::ifstream in(kAssets / "catalog.json");
    const json catalog = json::parse(in);
    std::map<std::string, std::filesystem::path> sprites;
    for (const json& entry : catalog.at("assets")) {
        // An entry without a type reads as an empty string and is skipped; a sprite entry without
        // address or file throws instead, through `at`.
        if (entry.value("type", "") == "sprite") {
            sprites.emplace(entry.at("address").get<std::string>(),
                            kAssets / entry.at("file").get<std::string>());
        }
    }
    return sprites;
}

struct Shipped {
    ContentValidator::Tables tables;
    ContentReport report;
    std::vector<std::string> readProblems;
};

// The static is filled on the first call and then shared as const, so the reading and validating
// happen once however many tests ask. References handed out from it stay valid for the rest of the
// run.
const Shipped& ShippedContent() {
    static const Shipped shipped = [] {
        Shipped result;
        result.tables = ContentValidator::ReadFolder(kAssets / "master", result.readProblems);
        const auto sprites = ShippedSprites();
        // The lookup refers to a map that lives until this lambda returns, so it serves during the
        // call and must not be kept.
        result.report = ContentValidator::Validate(
            result.tables, [&sprites](const std::string& address) { return sprites.contains(address); });
        return result;
    }();
    return shipped;
}

// A table that could not be read makes `at` throw, which fails the asking test instead of passing
// it on an empty list.
const json& RowsOf(const std::string& table) {
    return ShippedContent().tables.at(table).at("Rows");
}

TEST(ContentValidator, ShippedTablesPassEveryCheck) {
    const Shipped& shipped = ShippedContent();
    EXPECT_TRUE(shipped.readProblems.empty()) << Lines(shipped.readProblems);
    // Eleven tables are expected in all. The folder test at the end relies on the same number.
    EXPECT_EQ(shipped.tables.size(), 11u);
    EXPECT_TRUE(shipped.report.Ok()) << Lines(shipped.report.problems);
}

// Holds the shipped content to minimum amounts and variety, which tables may fall short of while
// still passing validation.
TEST(ContentValidator, ShippedGameHasWorldsEnemiesCardsAndUpgradesEnough) {
    std::map<int, std::map<int, int>> waves; // world -> stage -> wave count
    for (const json& row : RowsOf("BattleStageMaster")) {
        // Both lookups create missing entries, and a new count starts at 0, so the first row of a
        // stage makes it 1.
        ++waves[row.at("WorldId").get<int>()][row.at("StageId").get<int>()];
    }
    EXPECT_GE(waves.size(), 3u);
    for (const auto& [world, stages] : waves) {
        EXPECT_GE(stages.size(), 5u) << "world " << world;
        for (const auto& [stage, count] : stages) {
            EXPECT_TRUE(count >= 3 && count <= 5) << "world " << world << " stage " << stage << ": " << count;
        }
    }

    std::set<int> movements, hps, powers;
    std::set<float> moveTimes;
    for (const json& row : RowsOf("EnemyMaster")) {
        movements.insert(row.at("MovementType").get<int>());
        hps.insert(row.at("Hp").get<int>());
        powers.insert(row.at("Power").get<int>());
        moveTimes.insert(row.at("MoveTime").get<float>());
    }
    const std::size_t enemies = RowsOf("EnemyMaster").size();
    EXPECT_GE(enemies, 8u);
    EXPECT_EQ(movements, (std::set<int>{0, 1}));
    // A set drops repeats, so a set as large as the table means that no two enemies share a value.
    // The same holds for power and move time.
    EXPECT_EQ(hps.size(), enemies);
    EXPECT_EQ(powers.size(), enemies);
    EXPECT_EQ(moveTimes.size(), enemies);

    std::set<int> levels, moves, attacks, sounds;
    int merges = 0;
    for (const json& row : RowsOf("CardMaster")) {
        levels.insert(row.at("Level").get<int>());
        moves.insert(row.at("MoveType").get<int>());
        attacks.insert(row.at("AttackType").get<int>());
        sounds.insert(row.at("SoundId").get<int>());
        // Counts the cards that can merge; a LevelUpCardID of zero or less means there is no next
        // card.
        merges += row.at("LevelUpCardID").get<int>() > 0 ? 1 : 0;
        EXPECT_GT(row.at("SellingPrice").get<int>(), 0);
    }
    EXPECT_GE(RowsOf("CardMaster").size(), 18u);
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(moves, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(attacks, (std::set<int>{0, 1}));
    EXPECT_GE(sounds.size(), 2u);
    EXPECT_GE(merges, 12);

    for (const char* table : {"BattleDeckMaster", "PlayerHpMaster", "PlayerCarryOverMaster"}) {
        EXPECT_EQ(RowsOf(table).size(), 10u) << table;
    }
    // The MC tables must match their counterparts row for row and in the same order, so a change
    // to one has to be made in the other.
    EXPECT_EQ(RowsOf("CardMCMaster"), RowsOf("CardMaster"));
    EXPECT_EQ(RowsOf("BattleStageMCMaster"), RowsOf("BattleStageMaster"));
}

TEST(ContentValidator, ListsTheTemplatesTheBattleMustRegister) {
    const ContentReport& report = ShippedContent().report;
    // Compared as an exact, sorted list, so adding an enemy with a new template means adding its
    // name here.
    EXPECT_EQ(report.enemyTemplates,
              (std::vector<std::string>{"enemy/bat", "enemy/dragon", "enemy/ghost", "enemy/goblin",
                                        "enemy/golem", "enemy/harpy", "enemy/mushroom", "enemy/skeleton",
                                        "enemy/slime", "enemy/wolf"}));
    // As many templates as cards means that each card brings an attack template of its own.
    EXPECT_EQ(report.attackTemplates.size(), RowsOf("CardMaster").size());
    for (const std::string& address : report.attackTemplates) {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(address.rfind("attack/", 0), 0u) << address;
    }
}

TEST(ContentValidator, EverySpriteTheContentNamesIsDrawnWithoutFault) {
    const auto sprites = ShippedSprites();
    std::vector<std::string> addresses;
    for (const json& row : RowsOf("CardMaster")) {
        addresses.push_back(row.at("AssetLabel").get<std::string>());
    }
    for (const std::string& label : ShippedContent().report.enemyTemplates) {
        // Enemy rows name a template rather than a sprite, so the label is first turned into the
        // address of the picture it draws. In the fixture below, enemy/slime corresponds to
        // art/enemy_slime.
        addresses.push_back(ContentValidator::EnemySpriteAddress(label));
    }
    for (const std::string& address : addresses) {
        // A new capture for each sprite ties any logged message to the address that caused it.
        engine::LogCapture capture;
        std::ifstream in(sprites.at(address));
        const auto image = engine::SpriteFactory::Rasterize(json::parse(in), address);
        ASSERT_TRUE(image.has_value()) << address;
        EXPECT_GE(image->width, 96) << address;
        EXPECT_TRUE(capture.Entries().empty()) << address;
    }
}

// A small world that passes: two worlds of one stage, three level-1 cards and one merge.
ContentValidator::Tables Fixture() {
    // Enemies are written as id:count. With 10 HP for enemy 1 and 20 for enemy 2, world 1 adds up
    // to 20 + 30 = 50 and world 2 to 60. A later world must have more than the one before, so
    // changing these numbers can break the fixture; with 2:1, world 2 has 20 and is rejected.
    const json stages = json::parse(R"([
        {"ID": 1, "WorldId": 1, "StageId": 1, "WaveNo": 1, "Enemies": "1:2"},
        {"ID": 2, "WorldId": 1, "StageId": 1, "WaveNo": 2, "Enemies": "1:1,2:1"},
        {"ID": 3, "WorldId": 2, "StageId": 1, "WaveNo": 1, "Enemies": "2:3"}])");
    // Cards 101, 201 and 301 are the three level-1 cards, and two would be too few. Card 101
    // merges into 102, exactly one level up, while 0 and -1 both stand for no merge.
    const json cards = json::parse(R"([
        {"ID": 101, "AssetLabel": "art/a", "Level": 1, "AttackAssetLabel": "attack/a", "Damage": 5,
         "AttackType": 0, "MoveType": 0, "RotateSpeed": 1.0, "LevelUpCardID": 102, "SellingPrice": 1, "SoundId": 8},
        {"ID": 102, "AssetLabel": "art/b", "Level": 2, "AttackAssetLabel": "attack/b", "Damage": 11,
         "AttackType": 1, "MoveType": 1, "RotateSpeed": 0, "LevelUpCardID": 0, "SellingPrice": 3, "SoundId": 10},
        {"ID": 201, "AssetLabel": "art/c", "Level": 1, "AttackAssetLabel": "attack/c", "Damage": 6,
         "AttackType": 1, "MoveType": 2, "RotateSpeed": 9, "LevelUpCardID": 0, "SellingPrice": 1, "SoundId": 8},
        {"ID": 301, "AssetLabel": "art/d", "Level": 1, "AttackAssetLabel": "attack/d", "Damage": 7,
         "AttackType": 0, "MoveType": 3, "RotateSpeed": 0, "LevelUpCardID": -1, "SellingPrice": 1, "SoundId": 12}])");
    ContentValidator::Tables tables;
    // Wraps a list as the files do, in an object with a single "Rows" member.
    const auto rows = [](json list) { return json{{"Rows", std::move(list)}}; };
    tables["BattleSettingsMaster"] = rows(json::parse(R"([{"ID": 1, "InitialCardCount": 3}])"));
    // StateId is matched with the stage tables' StageId, so each world and stage in play needs a
    // row here.
    tables["BattleWorldMaster"] = rows(json::parse(
        R"([{"ID": 1, "WorldId": 1, "StateId": 1, "BgId": 1}, {"ID": 2, "WorldId": 2, "StateId": 1, "BgId": 2}])"));
    tables["BattleStageMaster"] = rows(stages);
    tables["BattleStageMCMaster"] = rows(stages);
    // In the three upgrade tables, ID and Level both count up from 1 and the price rises with each
    // row.
    tables["BattleDeckMaster"] = rows(json::parse(R"([
        {"ID": 1, "Level": 1, "Price": 0, "DeckPower": 1, "NextCardInterval": 1.2, "ToLaneTime": 0.3,
         "LaneMoveTime": 2, "ToGraveyardTime": 0.3, "ToDeckNextCardInterval": 0.1, "ToDeckTime": 0.3},
        {"ID": 2, "Level": 2, "Price": 10, "DeckPower": 1.2, "NextCardInterval": 1.1, "ToLaneTime": 0.3,
         "LaneMoveTime": 1.9, "ToGraveyardTime": 0.3, "ToDeckNextCardInterval": 0.1, "ToDeckTime": 0.3}])"));
    tables["CardMaster"] = rows(cards);
    tables["CardMCMaster"] = rows(cards);
    tables["PlayerMaster"] = rows(json::parse(R"([{"ID": 1, "Hp": 100, "Power": 1.0}])"));
    tables["PlayerHpMaster"] = rows(json::parse(
        R"([{"ID": 1, "Level": 1, "Hp": 0, "Price": 0}, {"ID": 2, "Level": 2, "Hp": 20, "Price": 10}])"));
    tables["PlayerCarryOverMaster"] = rows(json::parse(
        R"([{"ID": 1, "Level": 1, "Count": 1, "Price": 0}, {"ID": 2, "Level": 2, "Count": 2, "Price": 15}])"));
    tables["EnemyMaster"] = rows(json::parse(R"([
        {"ID": 1, "AssetLabel": "enemy/slime", "Hp": 10, "Power": 2, "MovementType": 0, "Scale": 1,
         "MoveTime": 0.5, "MoveInterval": 0.5, "MoveCountMin": 2, "MoveCountMax": 4, "AttackInterval": 1,
         "JumpHeight": 40, "PosXRangeFront": 20, "PosXRangeBack": 20, "PosYRateFix": -1,
         "MoveXEasingType": 0, "MoveYEasingType": 33},
        {"ID": 2, "AssetLabel": "enemy/bat", "Hp": 20, "Power": 3, "MovementType": 1, "Scale": 0.8,
         "MoveTime": 6, "MoveInterval": 0.2, "MoveCountMin": 1, "MoveCountMax": 1, "AttackInterval": 1.5,
         "JumpHeight": 0, "PosXRangeFront": 0, "PosXRangeBack": 10, "PosYRateFix": 0.5,
         "MoveXEasingType": 0, "MoveYEasingType": 0}])"));
    return tables;
}

// Knows the card pictures and the two enemy pictures by their sprite addresses, not by the enemy
// labels.
bool FixtureSprite(const std::string& address) {
    static const std::set<std::string> sprites = {"art/a", "art/b",           "art/c",
                                                  "art/d", "art/enemy_slime", "art/enemy_bat"};
    return sprites.contains(address);
}

// Gives a reference into the tables so that a case can edit a row in place. The index counts from
// 0, so index 1 is usually the row with ID 2; a wrong table name or index throws.
json& Row(ContentValidator::Tables& tables, const std::string& table, std::size_t index) {
    return tables.at(table).at("Rows").at(index);
}

TEST(ContentValidator, SmallFixturePasses) {
    const ContentReport report = ContentValidator::Validate(Fixture(), &FixtureSprite);
    EXPECT_TRUE(report.Ok()) << Lines(report.problems);
    EXPECT_EQ(report.enemyTemplates, (std::vector<std::string>{"enemy/bat", "enemy/slime"}));
    EXPECT_EQ(report.attackTemplates,
              (std::vector<std::string>{"attack/a", "attack/b", "attack/c", "attack/d"}));
}

// With a template lookup, each listed template that is not registered is one problem, named.
TEST(ContentValidator, NamesEachListedTemplateThatIsNotRegistered) {
    // Leaves out one enemy and one attack template, so both lists have to be checked for the two
    // problems to appear.
    const auto registered = [](const std::string& address) {
        return address != "enemy/bat" && address != "attack/c";
    };
    const ContentReport report = ContentValidator::Validate(Fixture(), &FixtureSprite, registered);
    ASSERT_EQ(report.problems.size(), 2u) << Lines(report.problems);
    EXPECT_FALSE(report.Find("template \"enemy/bat\" is not registered").empty()) << Lines(report.problems);
    EXPECT_FALSE(report.Find("template \"attack/c\" is not registered").empty()) << Lines(report.problems);
    // The same tables pass once every template is known, so the two problems came from the lookup
    // alone.
    EXPECT_TRUE(
        ContentValidator::Validate(Fixture(), &FixtureSprite, [](const std::string&) { return true; }).Ok());
}

// One way to spoil the fixture and the complaint it must cause. The message need only be a part of
// the reported problem, so many cases leave out the table and row in front.
struct BadCase {
    const char* name;
    std::function<void(ContentValidator::Tables&)> spoil;
    const char* message;
    // One mistake should give one problem; a case where more are expected says so.
    std::size_t problemCount = 1;
};

class ContentValidatorRejects : public testing::TestWithParam<BadCase> {};

TEST_P(ContentValidatorRejects, BadFixtureWithOneClearMessage) {
    // Built anew for each case, so no edit carries over into the next.
    ContentValidator::Tables tables = Fixture();
    GetParam().spoil(tables);
    const ContentReport report = ContentValidator::Validate(tables, &FixtureSprite);
    // The count matters as much as the text: it catches a single fault that also sets off
    // follow-up complaints about other rows.
    EXPECT_EQ(report.problems.size(), GetParam().problemCount) << Lines(report.problems);
    EXPECT_FALSE(report.Find(GetParam().message).empty()) << Lines(report.problems);
}

using T = ContentValidator::Tables;
// Each edit is kept narrow so that it breaks one rule. In "x:1,2", for example, neither piece is a
// full id:count pair, so the wave ends up empty, while "1:1,7:1" is well formed and fails because
// no enemy has ID 7.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ContentValidatorRejects,
    testing::Values(
        BadCase{"MissingLevelUpCard", [](T& t) { Row(t, "CardMaster", 0)["LevelUpCardID"] = 999; },
                "CardMaster row 0 (ID 101): LevelUpCardID 999 names no card"},
        BadCase{"LevelUpCardOfWrongLevel", [](T& t) { Row(t, "CardMaster", 0)["LevelUpCardID"] = 201; },
                "LevelUpCardID 201 is level 1, not level 2"},
        BadCase{"UnknownEnemyInWave", [](T& t) { Row(t, "BattleStageMaster", 1)["Enemies"] = "1:1,7:1"; },
                "BattleStageMaster row 1 (ID 2): enemy 7 in \"1:1,7:1\" names no EnemyMaster row"},
        BadCase{"WaveWithoutEnemies", [](T& t) { Row(t, "BattleStageMaster", 1)["Enemies"] = "x:1,2"; },
                "yields no enemy"},
        BadCase{"NoFirstWave",
                [](T& t) {
                    // Both waves move, to 3 and 4, so they still follow each other but the stage
                    // has no wave 1. The case expects two problems, and the message is one of
                    // them.
                    Row(t, "BattleStageMaster", 0)["WaveNo"] = 3;
                    Row(t, "BattleStageMaster", 1)["WaveNo"] = 4;
                },
                "BattleStageMaster: world 1 stage 1 wave 1 does not exist", 2},
        BadCase{"WaveGap", [](T& t) { Row(t, "BattleStageMaster", 1)["WaveNo"] = 3; },
                "world 1 stage 1 wave 3 follows a gap"},
        BadCase{"LaterWorldNotHarder", [](T& t) { Row(t, "BattleStageMaster", 2)["Enemies"] = "2:1"; },
                "world 2 stage 1 has 20 enemy HP, not more than world 1's 50"},
        BadCase{"UpgradeIdNotLevel", [](T& t) { Row(t, "BattleDeckMaster", 1)["ID"] = 3; },
                "BattleDeckMaster row 1 (ID 3): ID 3 and Level 2 should both be 2"},
        BadCase{"UpgradeNotFromOne",
                [](T& t) {
                    // ID and Level change together, so they agree with each other and what is
                    // wrong is that the table does not start at 1.
                    Row(t, "PlayerCarryOverMaster", 0)["ID"] = 0;
                    Row(t, "PlayerCarryOverMaster", 0)["Level"] = 0;
                },
                "PlayerCarryOverMaster row 0 (ID 0): ID 0 and Level 0 should both be 1"},
        BadCase{"PriceNotRising", [](T& t) { Row(t, "PlayerHpMaster", 1)["Price"] = 0; },
                "PlayerHpMaster row 1 (ID 2): Price 0 does not rise above level 1's 0"},
        BadCase{"TooFewLevelOneCards",
                [](T& t) {
                    // Card 301 becomes level 2, which leaves 101 and 201 at level 1. No other card
                    // merges into it, so no merge rule is broken along the way.
                    Row(t, "CardMaster", 3)["Level"] = 2;
                    Row(t, "CardMaster", 3)["LevelUpCardID"] = 0;
                },
                "CardMaster: 2 level-1 cards"},
        BadCase{"AttackTypeOutOfRange", [](T& t) { Row(t, "CardMaster", 1)["AttackType"] = 2; },
                "AttackType 2 is out of range 0..1"},
        BadCase{"MoveTypeOutOfRange", [](T& t) { Row(t, "CardMCMaster", 1)["MoveType"] = -1; },
                "CardMCMaster row 1 (ID 102): MoveType -1 is out of range 0..3"},
        BadCase{"SoundOutOfRange", [](T& t) { Row(t, "CardMaster", 2)["SoundId"] = 14; },
                "SoundId 14 is out of range 0..13"},
        BadCase{"MovementOutOfRange", [](T& t) { Row(t, "EnemyMaster", 1)["MovementType"] = 2; },
                "MovementType 2 is out of range 0..1"},
        BadCase{"EasingOutOfRange", [](T& t) { Row(t, "EnemyMaster", 0)["MoveYEasingType"] = 34; },
                "MoveYEasingType 34 is out of range 0..33"},
        BadCase{"HopWithoutTime", [](T& t) { Row(t, "EnemyMaster", 0)["MoveTime"] = 0; },
                "EnemyMaster row 0 (ID 1): MoveTime 0 is not positive"},
        BadCase{"DeckTimingNegative", [](T& t) { Row(t, "BattleDeckMaster", 0)["LaneMoveTime"] = -1; },
                "BattleDeckMaster row 0 (ID 1): LaneMoveTime -1 is not positive"},
        BadCase{"IconWithoutSprite", [](T& t) { Row(t, "CardMaster", 2)["AssetLabel"] = "art/nothing"; },
                "AssetLabel \"art/nothing\" names no sprite"},
        BadCase{"EnemyWithoutSprite", [](T& t) { Row(t, "EnemyMaster", 0)["AssetLabel"] = "slime"; },
                "AssetLabel \"slime\" draws no sprite"},
        BadCase{"WrongJsonType", [](T& t) { Row(t, "EnemyMaster", 0)["JumpHeight"] = "40"; },
                "EnemyMaster row 0 (ID 1): member \"JumpHeight\" has the wrong JSON type"},
        BadCase{"MisspelledMember",
                [](T& t) {
                    // The row loses Power and gains Powr, and together they must count as one
                    // problem, reported as the unknown member.
                    Row(t, "PlayerMaster", 0).erase("Power");
                    Row(t, "PlayerMaster", 0)["Powr"] = 1.0;
                },
                "PlayerMaster row 0 (ID 1): unknown member \"Powr\""},
        BadCase{"DuplicateId", [](T& t) { Row(t, "BattleWorldMaster", 1)["ID"] = 1; },
                "BattleWorldMaster row 1 (ID 1): ID is used by an earlier row"},
        BadCase{"MissingTable", [](T& t) { t.erase("BattleSettingsMaster"); },
                "BattleSettingsMaster is missing"},
        BadCase{"RowsNotAnArray", [](T& t) { t["PlayerMaster"] = json::parse(R"({"Rows": {}})"); },
                "PlayerMaster has no \"Rows\" array"},
        BadCase{"NoCardDealt", [](T& t) { Row(t, "BattleSettingsMaster", 0)["InitialCardCount"] = 0; },
                "InitialCardCount 0 deals no card"},
        BadCase{"NoBackground", [](T& t) { Row(t, "BattleWorldMaster", 1)["StateId"] = 2; },
                "BattleWorldMaster: no row for world 2 stage 1"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(ContentValidator, ReadFolderReportsMissingAndBrokenFiles) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("master-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Cut off in the middle of the array, so it cannot be parsed. The temporary stream closes at
    // the end of the statement, which puts the text on disk before the folder is read.
    std::ofstream(folder / "CardMaster.json") << R"({"Rows": [)";
    std::ofstream(folder / "PlayerMaster.json") << R"({"Rows": []})";
    std::vector<std::string> problems;
    const auto tables = ContentValidator::ReadFolder(folder, problems);
    // Removed before the checks, which work on what is already in memory, so a failed expectation
    // leaves no folder behind.
    std::filesystem::remove_all(folder);
    // PlayerMaster counts as read although it has no rows; reading does not judge the content.
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_TRUE(tables.contains("PlayerMaster"));
    // Of the eleven tables one is read, so nine absent files and the broken CardMaster make ten
    // problems.
    EXPECT_EQ(problems.size(), 10u);
    EXPECT_NE(Lines(problems).find("CardMaster: "), std::string::npos);
    EXPECT_NE(Lines(problems).find("is not JSON"), std::string::npos);
}

} // namespace

/*
 * Runs MasterManager::LoadAllAsync against the shipped catalogue and against altered copies of it,
 * and checks that a load is all or nothing. The fixture installs a new manager for each test and
 * remembers the shipped asset root. Tests of broken catalogues call UseMasterCatalog first, which
 * builds a temporary root and points the asset system at it, then start the load and step frames
 * until the task ends. The outcome is read from the task state, the stored tables, CardData and
 * the captured log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Log.h"
#include "game/GameAssets.h"
#include "game/app/ApplicationManager.h"
#include "game/master/CardData.h"
#include "game/master/MasterManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace Orrin::Game;
using engine::LogLevel;
using nlohmann::json;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, which json::parse then rejects by throwing,
// so a missing file fails the test instead of passing as an empty table.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The row count of every table the manager holds, in MasterType order; -1 for an absent table.
std::vector<int> StoredCounts(const MasterManager& manager) {
    // A table without rows gives 0, so -1 cannot be confused with a table that was stored empty.
    auto count = [](const MasterTableBase* table) { return table != nullptr ? table->Count() : -1; };
    return {count(manager.BattleSettingsMaster()), count(manager.BattleWorldMaster()),
            count(manager.BattleStageMaster()),    count(manager.BattleStageMCMaster()),
            count(manager.BattleDeckMaster()),     count(manager.CardMaster()),
            count(manager.CardMCMaster()),         count(manager.PlayerMaster()),
            count(manager.PlayerHpMaster()),       count(manager.PlayerCarryOverMaster()),
            count(manager.EnemyMaster())};
}

class MasterManagerTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        RegisterGameAssets();
        // Must be read before UseMasterCatalog calls SetRoot, since the shipped files are later
        // copied and read through this path.
        shippedRoot = engine::Assets::Root();
        ApplicationManager::InstallForTests(manager, false);
    }
    void TearDown() override {
        // Tests that load the shipped catalogue leave tempRoot empty and have nothing to delete.
        if (!tempRoot.empty()) {
            fs::remove_all(tempRoot);
        }
    }

    // A catalogue of the shipped master entries and files in a fresh folder, after `edit` has had
    // its say over the entries (and may write files into the folder).
    void UseMasterCatalog(const std::function<void(json& entries, const fs::path& root)>& edit) {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string folder = "master-manager-" + std::string(test->name());
        // A parameterised test's name contains a slash, as in "Name/MissingAddress". Left in, it
        // would turn the folder name into two nested folders.
        std::replace(folder.begin(), folder.end(), '/', '-');
        tempRoot = fs::temp_directory_path() / folder;
        // Clears what an interrupted run may have left behind: copy_file throws when its target
        // already exists.
        fs::remove_all(tempRoot);
        fs::create_directories(tempRoot / "master");
        json entries = json::array();
        const json shipped = json::parse(ReadFile(shippedRoot / "catalog.json"));
        for (const json& entry : shipped["assets"]) {
            if (entry["type"] == "master-table") {
                entries.push_back(entry);
                // Only the "master" subfolder has been created, so the file of a master-table
                // entry must lie directly in it.
                fs::copy_file(shippedRoot / entry["file"].get<std::string>(),
                              tempRoot / entry["file"].get<std::string>());
            }
        }
        // Runs after the copying and before the catalogue is written, so an edit can add files
        // beside the copies and its changes to the entries reach catalog.json.
        edit(entries, tempRoot);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when LoadCatalog reads it.
        std::ofstream(tempRoot / "catalog.json") << json{{"assets", entries}}.dump();
        engine::Assets::SetRoot(tempRoot);
        ASSERT_TRUE(engine::Assets::LoadCatalog());
    }

    // The limit of ten frames turns a load that never ends into a failed assertion instead of a
    // hang.
    void RunUntilDone(engine::Task<void>& task) {
        for (int frame = 0; frame < 10 && !task.IsDone(); ++frame) {
            Step();
        }
        ASSERT_TRUE(task.IsDone());
    }

    std::shared_ptr<MasterManager> manager = std::make_shared<MasterManager>();
    fs::path shippedRoot;
    fs::path tempRoot;
};

TEST_F(MasterManagerTest, LoadsEveryShippedTableConcurrentlyAndBuildsTheCardList) {
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    // With a latency of two frames the task must still be open after the first Step and done after
    // the second.
    engine::Assets::SetLatencyFrames(2);
    engine::LogCapture capture;

    engine::Task<void> load = manager->LoadAllAsync();
    Step();
    EXPECT_FALSE(load.IsDone());
    // Nothing may be visible in the manager while the load is under way.
    EXPECT_EQ(manager->CardMaster(), nullptr);
    Step();
    // Eleven loads one after another would take 22 frames; side by side they take 2.
    ASSERT_TRUE(load.IsDone());
    // Result throws for a faulted task, so a failed load surfaces here with its own error.
    load.Result();

    const std::vector<int> counts = StoredCounts(*manager);
    for (int i = 0; i < MasterTypeCount; ++i) {
        const std::string& address = MasterManager::MasterAddresses()[static_cast<std::size_t>(i)];
        EXPECT_EQ(address, "master/" + std::string(MasterTypeNames[static_cast<std::size_t>(i)]));
        // The expected count comes straight from the JSON file, independently of the table's own
        // reader.
        const json rows = json::parse(ReadFile(shippedRoot / (address + ".json")))["Rows"];
        EXPECT_EQ(counts[static_cast<std::size_t>(i)], static_cast<int>(rows.size())) << address;
        EXPECT_GT(counts[static_cast<std::size_t>(i)], 0) << address;
        EXPECT_EQ(engine::Assets::HandleCount(address), 0) << address << " was not released";
    }
    ASSERT_TRUE(CardData::IsBuilt());
    EXPECT_EQ(static_cast<int>(CardData::All().size()), manager->CardMaster()->Count());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
}

struct Breakage {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::function<void(json& entries, const fs::path& root)> edit;
    std::string logged; // a fragment of the line that names what broke
};

class MasterManagerBreakage : public MasterManagerTest, public testing::WithParamInterface<Breakage> {};

TEST_P(MasterManagerBreakage, FailsTheWholeLoadStoresNothingAndLogsWhatBroke) {
    UseMasterCatalog(GetParam().edit);
    engine::LogCapture capture;

    engine::Task<void> load = manager->LoadAllAsync();
    RunUntilDone(load);

    EXPECT_TRUE(load.IsFaulted());
    EXPECT_FALSE(load.IsCanceled());
    EXPECT_THROW(load.Result(), engine::Error);
    // Parentheses matter here: they build MasterTypeCount elements of -1, where braces would build
    // a vector of two numbers.
    EXPECT_EQ(StoredCounts(*manager), std::vector<int>(MasterTypeCount, -1));
    EXPECT_FALSE(CardData::IsBuilt());
    // Only what broke is reported: the other tables load.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    // Together with the total of one above, this proves that the single error line is the one
    // naming the broken table.
    EXPECT_EQ(capture.Count(LogLevel::Error, GetParam().logged), 1u)
        << (capture.Entries().empty() ? "" : capture.Entries()[0].text);
}

// Overwrites the member in the entries with this address. An address that matches nothing leaves
// the catalogue unchanged without a message.
void SetEntry(json& entries, const std::string& address, const std::string& member,
              const std::string& value) {
    for (json& entry : entries) {
        if (entry["address"] == address) {
            entry[member] = value;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, MasterManagerBreakage,
    testing::Values(Breakage{"MissingAddress",
                             [](json& entries, const fs::path&) {
                                 entries.erase(std::remove_if(entries.begin(), entries.end(),
                                                              [](const json& e) {
                                                                  return e["address"] == "master/EnemyMaster";
                                                              }),
                                               entries.end());
                             },
                             "'master/EnemyMaster'"},
                    Breakage{"CardTableOfAnotherKind",
                             [](json& entries, const fs::path&) {
                                 // The file stays valid and in place, so the load can fail only
                                 // because the entry's type is no longer "master-table".
                                 SetEntry(entries, "master/CardMaster", "type", "json");
                             },
                             "'master/CardMaster'"},
                    Breakage{"WorldTableOfAnotherKind",
                             [](json& entries, const fs::path&) {
                                 SetEntry(entries, "master/BattleWorldMaster", "type", "text");
                             },
                             "'master/BattleWorldMaster'"},
                    Breakage{"TextWithoutATable",
                             [](json& entries, const fs::path& root) {
                                 // This is well-formed JSON but an array at the top, so the
                                 // failure comes from reading the table and not from finding or
                                 // parsing the file.
                                 std::ofstream(root / "master" / "Broken.json") << "[1, 2]";
                                 SetEntry(entries, "master/PlayerMaster", "file", "master/Broken.json");
                             },
                             "PlayerMaster: the JSON text is not an object"}),
    [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

TEST_F(MasterManagerTest, ACancelledLoadEndsCancelledQuietlyAndStoresNothing) {
    ASSERT_TRUE(engine::Assets::LoadCatalog());
    engine::CancellationTokenSource source;
    engine::LogCapture capture;

    engine::Task<void> load = manager->LoadAllAsync(source.Token());
    // Cancels before the test steps a frame. The task may still need frames to notice, hence
    // RunUntilDone.
    source.Cancel();
    RunUntilDone(load);

    EXPECT_TRUE(load.IsCanceled());
    EXPECT_EQ(StoredCounts(*manager), std::vector<int>(MasterTypeCount, -1));
    EXPECT_FALSE(CardData::IsBuilt());
    // Unlike a breakage, a cancellation is an expected end and must not be reported as an error.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

} // namespace

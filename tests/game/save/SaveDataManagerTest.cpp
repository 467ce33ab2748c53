/*
 * Drives the save manager against the local preference store with damaged, mistyped and valid
 * saves. Loading reads the text under the save key; if it cannot be read in full, the text is
 * copied to a backup key and play goes on with defaults and repaired values. Closing and reopening
 * the store stands for a restart and shows what was really persisted. The manager's tree is
 * replaced by a load, so tests copy the values they want to compare across loads.
 */
#include "game/save/SaveDataManager.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/RootScope.h"
#include "support/SaveTestFixture.h"

namespace Orrin::Game {
namespace {

class SaveDataManagerTest : public SaveTestFixture {
protected:
    static std::string Key() { return std::string(SaveData::SaveDataKey); }
};

TEST_F(SaveDataManagerTest, UnreadableSaveIsKeptAsideAndAFreshSaveStarts) {
    UseSmallMaster();
    // One text is cut off in the middle of an object; others are valid JSON whose root is not an
    // object. Both kinds must take the same path.
    const char* unreadable[] = {"{\"_commonSaveData\":{\"_ownMoney\":5", "[1,2,3]", "42", "\"text\"", ""};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        // Clears the backup of the previous round too. If it stayed, this round's text would go
        // under the ".2" key and the check of the first backup key would fail.
        LocalPrefs::DeleteAll();
        LocalPrefs::SetString(Key(), text);
        LocalPrefs::Save();

        engine::LogCapture capture;
        SaveDataManager manager;
        manager.Load();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "SaveData.Unreadable"), 1u);
        // Playable: a fresh, repaired tree with a dealt deck, and the fresh text stored.
        EXPECT_EQ(manager.Battle().OwnCardIds().size(), 4u);
        EXPECT_EQ(manager.Common().OwnMoney(), 0);
        // The stored text is that of a newly built tree, before repair: it holds -1 for the money
        // while the loaded tree answers 0.
        EXPECT_EQ(LocalPrefs::GetString(Key()), std::optional<std::string>(SaveData().ToText()));

        // The player's old text survives a restart of the store.
        LocalPrefs::Close();
        LocalPrefs::Init();
        EXPECT_EQ(LocalPrefs::GetString(SaveDataManager::BackupKeyPrefix), std::optional<std::string>(text));
        SaveDataManager restarted;
        restarted.Load();
        EXPECT_EQ(restarted.Battle().CurrentWorldId(), 1);
    }
}

TEST_F(SaveDataManagerTest, ASecondUnreadableSaveKeepsTheFirstBackup) {
    UseSmallMaster();
    LocalPrefs::SetString(Key(), "first broken");
    SaveDataManager manager;
    manager.Load();
    // The backup key is now taken, so the second text must go under the same key with ".2" added,
    // leaving the first text as it was.
    LocalPrefs::SetString(Key(), "second broken");
    manager.Load();
    EXPECT_EQ(LocalPrefs::GetString(SaveDataManager::BackupKeyPrefix),
              std::optional<std::string>("first broken"));
    EXPECT_EQ(LocalPrefs::GetString(std::string(SaveDataManager::BackupKeyPrefix) + ".2"),
              std::optional<std::string>("second broken"));
}

// Fields of the wrong type start from their defaults (the rest of the save is kept), and the
// original text is kept under the backup key, so the next save no longer loses what they held.
TEST_F(SaveDataManagerTest, AWrongTypedFieldKeepsTheOriginalTextUnderTheBackupKey) {
    UseSmallMaster();
    const std::string damaged =
        R"({"_commonSaveData":{"_ownMoney":"lots"},"_battleSaveData":{"_currentWorldId":2,)"
        R"("_currentWaveNo":[3]}})";
    // Two fields have the wrong type, text for the money and a list for the wave, while the world
    // is valid and must stay 2. Both faults are summed up in one line that gives their number.
    LocalPrefs::SetString(Key(), damaged);
    engine::LogCapture capture;
    SaveDataManager manager;
    manager.Load();
    EXPECT_EQ(manager.Common().OwnMoney(), 0);
    EXPECT_EQ(manager.Battle().CurrentWorldId(), 2);
    EXPECT_EQ(LocalPrefs::GetString(SaveDataManager::BackupKeyPrefix), std::optional<std::string>(damaged));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "2 fields of the stored save had the wrong type"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "SaveData.Unreadable"), 1u);

    // Saving writes the repaired tree over the damaged text, so from here on the backup is the
    // only copy of what the two fields held.
    manager.Save();
    LocalPrefs::Close();
    LocalPrefs::Init();
    EXPECT_EQ(LocalPrefs::GetString(SaveDataManager::BackupKeyPrefix), std::optional<std::string>(damaged));

    // A clean save keeps nothing aside.
    LocalPrefs::DeleteAll();
    LocalPrefs::SetString(Key(), SaveData().ToText());
    engine::LogCapture clean;
    SaveDataManager again;
    again.Load();
    EXPECT_FALSE(LocalPrefs::HasKey(SaveDataManager::BackupKeyPrefix));
    EXPECT_EQ(clean.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SaveDataManagerTest, SaveKeyHoldingAnotherKindStartsAFreshSave) {
    UseSmallMaster();
    // The key holds an integer, so reading it as text finds nothing. The load must still deal a
    // deck and leave text under the key.
    LocalPrefs::SetInt(Key(), 7);
    engine::LogCapture capture;
    SaveDataManager manager;
    manager.Load();
    EXPECT_GE(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(manager.Battle().OwnCardIds().size(), 4u);
    EXPECT_TRUE(LocalPrefs::GetString(Key()).has_value());
}

TEST_F(SaveDataManagerTest, EachLoadReplacesTheTreeAndDealsIndependently) {
    UseSmallMaster();
    SaveDataManager manager;
    manager.Load();
    manager.Common().SetOwnMoney(50); // never saved: dropped by the next load
    // Copied, not held by reference, because the next load replaces the tree that owns the list.
    const std::vector<int> firstDeal = manager.Battle().OwnCardIds();
    std::set<std::vector<int>> deals{firstDeal};
    for (int i = 0; i < 4; ++i) {
        // The stored save has an empty deck and a dealt deck is not written back, so a load deals
        // again. With five deals in the set, the check below fails only if all five came out the
        // same.
        manager.Load();
        deals.insert(manager.Battle().OwnCardIds());
    }
    EXPECT_EQ(manager.Common().OwnMoney(), 0);
    EXPECT_GT(deals.size(), 1u);
}

TEST_F(SaveDataManagerTest, RootScopeHoldsOneManagerForTheWholeApplication) {
    // The fixture's RegisterGameAssets() made the registration, as start-up does.
    engine::di::Scope& root = engine::di::RootScope::Build();
    // Addresses are compared because two managers would hold separate trees, and a change made
    // through one would be missing from the other.
    SaveDataManager& first = root.GetResolver().Resolve<SaveDataManager>();
    SaveDataManager& second = engine::di::RootScope::Get().GetResolver().Resolve<SaveDataManager>();
    EXPECT_EQ(&first, &second);
}

} // namespace
} // namespace Orrin::Game

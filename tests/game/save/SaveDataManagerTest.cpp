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
    const char* unreadable[] = {"{\"_commonSaveData\":{\"_ownMoney\":5", "[1,2,3]", "42", "\"text\"", ""};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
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
    LocalPrefs::SetString(Key(), "second broken");
    manager.Load();
    EXPECT_EQ(LocalPrefs::GetString(SaveDataManager::BackupKeyPrefix),
              std::optional<std::string>("first broken"));
    EXPECT_EQ(LocalPrefs::GetString(std::string(SaveDataManager::BackupKeyPrefix) + ".2"),
              std::optional<std::string>("second broken"));
}

TEST_F(SaveDataManagerTest, SaveKeyHoldingAnotherKindStartsAFreshSave) {
    UseSmallMaster();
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
    const std::vector<int> firstDeal = manager.Battle().OwnCardIds();
    std::set<std::vector<int>> deals{firstDeal};
    for (int i = 0; i < 4; ++i) {
        manager.Load();
        deals.insert(manager.Battle().OwnCardIds());
    }
    EXPECT_EQ(manager.Common().OwnMoney(), 0);
    EXPECT_GT(deals.size(), 1u);
}

TEST_F(SaveDataManagerTest, RootScopeHoldsOneManagerForTheWholeApplication) {
    // The fixture's RegisterGameAssets() made the registration, as start-up does.
    engine::di::Scope& root = engine::di::RootScope::Build();
    SaveDataManager& first = root.GetResolver().Resolve<SaveDataManager>();
    SaveDataManager& second = engine::di::RootScope::Get().GetResolver().Resolve<SaveDataManager>();
    EXPECT_EQ(&first, &second);
}

} // namespace
} // namespace Orrin::Game

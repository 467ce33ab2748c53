#include "game/save/SaveDataManager.h"

#include <fmt/format.h>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "framework/storage/LocalPrefs.h"
#include "game/save/SaveJsonReader.h"

namespace Orrin::Game {

using KestrelFramework::Fw::LocalPrefs;

void SaveDataManager::RegisterInRootScope() {
    engine::di::RootScope::AddRegistrations(&SaveDataManager::Register);
}

void SaveDataManager::Register(engine::di::ContainerBuilder& builder) {
    builder.Register<SaveDataManager>(engine::di::Lifetime::Singleton);
}

Game::SaveData& SaveDataManager::SaveData() {
    ENGINE_ASSERT(root_.has_value(), "SaveDataManager used before Load");
    return *root_;
}

void SaveDataManager::Load() {
    const std::string key(Game::SaveData::SaveDataKey);
    if (!LocalPrefs::HasKey(key)) {
        CreateFresh();
        return;
    }
    const std::optional<std::string> text = LocalPrefs::GetString(key);
    if (!text) {
        // Stored as another kind (already logged by the store): nothing to keep as text.
        engine::Log::Error("SaveDataManager: the save key holds no text; starting a fresh save");
        CreateFresh();
        return;
    }
    const SaveJsonReader::WrongTypeScope wrongTypes;
    std::optional<Game::SaveData> tree = Game::SaveData::FromText(*text);
    if (!tree) {
        // Without this the same unreadable text would fail every start and the game could never be
        // played again; the player's old text stays in the store for a person to recover.
        KeepUnreadable(*text);
        CreateFresh();
        return;
    }
    if (wrongTypes.Count() > 0) {
        // The damaged fields are back at their defaults and the next save would overwrite the
        // only copy of what they held.
        const std::string backupKey = KeepOriginal(*text);
        engine::Log::Error(fmt::format("SaveDataManager: {} field{} of the stored save had the wrong type "
                                       "and start from their defaults; the original text is kept under '{}'",
                                       wrongTypes.Count(), wrongTypes.Count() == 1 ? "" : "s", backupKey));
    }
    root_ = std::move(tree);
}

void SaveDataManager::CreateFresh() {
    // The first run goes through the same write, read and repair path as every later run, so the
    // stored text holds the constructor defaults until the next save.
    root_.emplace();
    Save();
    const std::optional<std::string> text = LocalPrefs::GetString(Game::SaveData::SaveDataKey);
    std::optional<Game::SaveData> tree = text ? Game::SaveData::FromText(*text) : std::nullopt;
    if (tree) {
        root_ = std::move(tree);
    } else {
        root_->RepairAfterRead();
    }
}

std::string SaveDataManager::KeepOriginal(const std::string& text) {
    std::string backupKey(BackupKeyPrefix);
    for (int n = 2; LocalPrefs::HasKey(backupKey); ++n) {
        backupKey = fmt::format("{}.{}", BackupKeyPrefix, n);
    }
    LocalPrefs::SetString(backupKey, text);
    return backupKey;
}

void SaveDataManager::KeepUnreadable(const std::string& text) {
    const std::string backupKey = KeepOriginal(text);
    engine::Log::Error(
        fmt::format("SaveDataManager: the stored save could not be read; it is kept under '{}' and a "
                    "fresh save is started",
                    backupKey));
}

void SaveDataManager::Save() {
    std::string text = SaveData().ToText();
    LocalPrefs::SetString(Game::SaveData::SaveDataKey, std::move(text));
    LocalPrefs::Save();
}

} // namespace Orrin::Game

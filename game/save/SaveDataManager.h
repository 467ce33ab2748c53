#pragma once
// The single owner of the save tree: reads it from the local store (creating it on the first run),
// writes it back on request and hands out the four sub-records. One instance lives in the
// application-wide DI scope for the whole run; the accessors read through the current tree, so after
// a load they answer the new records. Main thread only; use the accessors only after Load.
#include <optional>
#include <string>

#include "game/save/SaveData.h"

namespace engine::di {
class ContainerBuilder;
}

namespace Orrin::Game {

class SaveDataManager {
public:
    // The store key under which an unreadable save text is kept before a fresh save replaces it (and
    // a text with fields of the wrong type, which start from their defaults); a key already in use
    // gets a number appended, so earlier kept texts stay too.
    static constexpr std::string_view BackupKeyPrefix = "SaveData.Unreadable";

    // Adds the singleton registration to the application-wide scope; call before that scope is built.
    static void RegisterInRootScope();
    static void Register(engine::di::ContainerBuilder& builder);

    // Reads and repairs the stored tree; on the first run, or when the stored text cannot be read
    // (kept under a backup key, logged), saves a new tree and reads that back.
    void Load();
    // Writes the tree as compact JSON under the save key and flushes the store to its file.
    void Save();
    // Does nothing: the tree lives as long as the manager.
    void Dispose() {}

    Game::SaveData& SaveData();
    CommonSaveData& Common() { return SaveData().Common(); }
    BattleSaveData& Battle() { return SaveData().Battle(); }
    PlayerSaveData& Player() { return SaveData().Player(); }
    RecordSaveData& Record() { return SaveData().Record(); }

private:
    void CreateFresh();
    void KeepUnreadable(const std::string& text);
    // Stores `text` under the first free backup key and answers the key.
    std::string KeepOriginal(const std::string& text);

    std::optional<Game::SaveData> root_;
};

} // namespace Orrin::Game

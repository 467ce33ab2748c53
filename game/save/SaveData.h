#pragma once
// The root of the save tree: four sub-records, each absent until read or repaired. SaveDataManager
// owns the one live tree; a read makes a whole new tree, so callers fetch sub-records each time
// rather than keeping references across a load.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "game/save/BattleSaveData.h"
#include "game/save/CommonSaveData.h"
#include "game/save/PlayerSaveData.h"
#include "game/save/RecordSaveData.h"

namespace Orrin::Game {

class SaveData {
public:
    // The store key the save text lives under.
    static constexpr std::string_view SaveDataKey = "SaveData";

    // Present sub-records only; asserts when the record is absent (read or repair first).
    CommonSaveData& Common();
    BattleSaveData& Battle();
    PlayerSaveData& Player();
    RecordSaveData& Record();
    const CommonSaveData& Common() const;
    const BattleSaveData& Battle() const;
    const PlayerSaveData& Player() const;
    const RecordSaveData& Record() const;

    // Constructs every absent sub-record and repairs each once, Battle first.
    void RepairAfterRead();

    // Compact JSON in the fixed key order; absent sub-records are written as newly constructed ones.
    std::string ToText() const;
    nlohmann::ordered_json ToJson() const;
    // The tree read from text and repaired; none when the text is not a JSON object (not logged:
    // the caller knows what to do with such a text and says so).
    static std::optional<SaveData> FromText(std::string_view text);

private:
    std::optional<CommonSaveData> common_;
    std::optional<BattleSaveData> battle_;
    std::optional<PlayerSaveData> player_;
    std::optional<RecordSaveData> record_;
};

} // namespace Orrin::Game

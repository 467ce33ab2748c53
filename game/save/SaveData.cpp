/*
 * Builds the whole save tree from text and writes it back. FromText parses, hands each sub-object
 * to its record's FromJson, then repairs, so a returned tree has all four records present. ToText
 * goes the other way through ToJson. The accessors assert presence, which a tree not yet read or
 * repaired does not give.
 */
#include "game/save/SaveData.h"

#include "engine/core/Assert.h"
#include "game/save/SaveJsonReader.h"

namespace Orrin::Game {

CommonSaveData& SaveData::Common() {
    ENGINE_ASSERT(common_.has_value(), "SaveData::Common before the tree was read");
    return *common_;
}

BattleSaveData& SaveData::Battle() {
    ENGINE_ASSERT(battle_.has_value(), "SaveData::Battle before the tree was read");
    return *battle_;
}

PlayerSaveData& SaveData::Player() {
    ENGINE_ASSERT(player_.has_value(), "SaveData::Player before the tree was read");
    return *player_;
}

RecordSaveData& SaveData::Record() {
    ENGINE_ASSERT(record_.has_value(), "SaveData::Record before the tree was read");
    return *record_;
}

// The const overloads go through the non-const ones to share their assertion; the cast is sound
// because those only return a reference and change nothing.
const CommonSaveData& SaveData::Common() const {
    return const_cast<SaveData*>(this)->Common();
}

const BattleSaveData& SaveData::Battle() const {
    return const_cast<SaveData*>(this)->Battle();
}

const PlayerSaveData& SaveData::Player() const {
    return const_cast<SaveData*>(this)->Player();
}

const RecordSaveData& SaveData::Record() const {
    return const_cast<SaveData*>(this)->Record();
}

void SaveData::RepairAfterRead() {
    // Battle first: it is the one repair that draws random numbers, so its draws come first.
    if (!battle_) {
        battle_.emplace();
    }
    battle_->RepairAfterRead();
    if (!common_) {
        common_.emplace();
    }
    common_->RepairAfterRead();
    // An absent record is constructed first and then repaired like a read one, so a missing player
    // record ends with levels of 1 and a current HP of -1.
    if (!player_) {
        player_.emplace();
    }
    player_->RepairAfterRead();
    if (!record_) {
        record_.emplace();
    }
    record_->RepairAfterRead();
}

nlohmann::ordered_json SaveData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // value_or works on a copy, so writing leaves an absent record absent. Its constructor values
    // are written unrepaired, and the repair on the next read deals with them.
    json["_commonSaveData"] = common_.value_or(CommonSaveData()).ToJson();
    json["_battleSaveData"] = battle_.value_or(BattleSaveData()).ToJson();
    json["_playerSaveData"] = player_.value_or(PlayerSaveData()).ToJson();
    json["_recordSaveData"] = record_.value_or(RecordSaveData()).ToJson();
    return json;
}

std::string SaveData::ToText() const {
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw and no text would be produced.
    return ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<SaveData> SaveData::FromText(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so it leaves by the same check as a valid array or number.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    SaveData tree;
    const SaveJsonReader reader("SaveData", json);
    // The pointer refers into json, which therefore has to outlive these reads. A null leaves the
    // record empty for the repair below to construct.
    if (const nlohmann::json* common = reader.Object("_commonSaveData")) {
        tree.common_ = CommonSaveData::FromJson(*common);
    }
    if (const nlohmann::json* battle = reader.Object("_battleSaveData")) {
        tree.battle_ = BattleSaveData::FromJson(*battle);
    }
    if (const nlohmann::json* player = reader.Object("_playerSaveData")) {
        tree.player_ = PlayerSaveData::FromJson(*player);
    }
    if (const nlohmann::json* record = reader.Object("_recordSaveData")) {
        tree.record_ = RecordSaveData::FromJson(*record);
    }
    tree.RepairAfterRead();
    return tree;
}

} // namespace Orrin::Game

/*
 * Turns the player record into JSON and back, and repairs it after a read. FromJson starts from a
 * constructed record, so a key that is absent or of the wrong type leaves -1, which
 * RepairAfterRead then lifts to 1 for the levels.
 */
#include "game/save/PlayerSaveData.h"

#include "game/save/SaveJsonReader.h"

namespace Orrin::Game {

void PlayerSaveData::RepairAfterRead() {
    for (int* level : {&hpLevel_, &deckLevel_, &carryOverLevel_}) {
        // Zero passes unchanged: levels of -1, 0 and 5 become 1, 0 and 5.
        if (*level < 0) {
            *level = 1;
        }
    }
}

nlohmann::ordered_json PlayerSaveData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_hpLevel"] = hpLevel_;
    json["_deckLevel"] = deckLevel_;
    json["_carryOverLevel"] = carryOverLevel_;
    json["_currentHp"] = currentHp_;
    return json;
}

PlayerSaveData PlayerSaveData::FromJson(const nlohmann::json& object) {
    PlayerSaveData record;
    const SaveJsonReader reader("PlayerSaveData", object);
    reader.Read("_hpLevel", record.hpLevel_);
    reader.Read("_deckLevel", record.deckLevel_);
    reader.Read("_carryOverLevel", record.carryOverLevel_);
    reader.Read("_currentHp", record.currentHp_);
    return record;
}

} // namespace Orrin::Game

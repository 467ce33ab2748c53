/*
 * Converts the money record to and from JSON; a missing amount stays at the -1 default after
 * FromJson until RepairAfterRead, which must run afterwards, turns it into 0.
 */
#include "game/save/CommonSaveData.h"

#include "game/save/SaveJsonReader.h"

namespace Orrin::Game {

void CommonSaveData::RepairAfterRead() {
    if (ownMoney_ < 0) {
        ownMoney_ = 0;
    }
}

nlohmann::ordered_json CommonSaveData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_ownMoney"] = ownMoney_;
    return json;
}

CommonSaveData CommonSaveData::FromJson(const nlohmann::json& object) {
    CommonSaveData record;
    const SaveJsonReader reader("CommonSaveData", object);
    reader.Read("_ownMoney", record.ownMoney_);
    return record;
}

} // namespace Orrin::Game

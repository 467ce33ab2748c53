/*
 * Keeps the furthest position and the running totals, and converts them to and from JSON. Fields
 * missing from the JSON stay at -1 after FromJson, so RepairAfterRead has to run before the totals
 * are added to, or the first count would only bring them to 0.
 */
#include "game/save/RecordSaveData.h"

#include <tuple>

#include "game/save/SaveJsonReader.h"

namespace Orrin::Game {

void RecordSaveData::UpdateHighest(int world, int stage, int wave) {
    // std::tie compares in order and stops at the first difference: (2, 1, 1) beats (1, 9, 9),
    // while an equal position changes nothing. The three fields are replaced together, so they
    // describe one position actually passed in.
    if (std::tie(world, stage, wave) > std::tie(highestWorldId_, highestStageId_, highestWaveNo_)) {
        highestWorldId_ = world;
        highestStageId_ = stage;
        highestWaveNo_ = wave;
    }
}

void RecordSaveData::RepairAfterRead() {
    for (int* position : {&highestWorldId_, &highestStageId_, &highestWaveNo_}) {
        if (*position < 0) {
            *position = 1;
        }
    }
    // Totals restart from 0 because nothing has been counted yet, while positions above start from
    // 1.
    for (int* count : {&totalMergeCount_, &gameOverCount_, &totalPlayTimeSecond_}) {
        if (*count < 0) {
            *count = 0;
        }
    }
}

nlohmann::ordered_json RecordSaveData::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["_highestWorldId"] = highestWorldId_;
    json["_highestStageId"] = highestStageId_;
    json["_highestWaveNo"] = highestWaveNo_;
    json["_totalMergeCount"] = totalMergeCount_;
    json["_gameOverCount"] = gameOverCount_;
    json["_totalPlayTimeSecond"] = totalPlayTimeSecond_;
    return json;
}

RecordSaveData RecordSaveData::FromJson(const nlohmann::json& object) {
    RecordSaveData record;
    const SaveJsonReader reader("RecordSaveData", object);
    reader.Read("_highestWorldId", record.highestWorldId_);
    reader.Read("_highestStageId", record.highestStageId_);
    reader.Read("_highestWaveNo", record.highestWaveNo_);
    reader.Read("_totalMergeCount", record.totalMergeCount_);
    reader.Read("_gameOverCount", record.gameOverCount_);
    reader.Read("_totalPlayTimeSecond", record.totalPlayTimeSecond_);
    return record;
}

} // namespace Orrin::Game

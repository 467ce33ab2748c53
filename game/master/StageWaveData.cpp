/*
 * Finds a wave by walking the stage table from its first row and copying the match into a value;
 * BattleSaveData uses the two-argument form to test whether a stage exists.
 */
#include "game/master/StageWaveData.h"

#include "game/app/ApplicationManager.h"

namespace Orrin::Game {

std::optional<StageWaveData> StageWaveData::Find(int worldId, int stageId, int waveNo) {
    const Game::MasterManager* manager = ApplicationManager::MasterManager();
    const Game::BattleStageMaster* table = manager != nullptr ? manager->BattleStageMaster() : nullptr;
    if (table == nullptr) {
        return std::nullopt;
    }
    // A scan is needed because the table's index is keyed by ID alone, not by these three numbers.
    for (const BattleStageMasterRow& row : table->Rows) {
        if (row.WorldId == worldId && row.StageId == stageId && row.WaveNo == waveNo) {
            StageWaveData wave;
            wave.worldId_ = row.WorldId;
            wave.stageId_ = row.StageId;
            wave.waveNo_ = row.WaveNo;
            wave.enemies_ = row.Enemies;
            return wave;
        }
    }
    return std::nullopt;
}

std::optional<StageWaveData> StageWaveData::Find(int worldId, int stageId) {
    return Find(worldId, stageId, 1);
}

} // namespace Orrin::Game

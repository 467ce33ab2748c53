#pragma once
// One wave of one stage, looked up in BattleStageMaster by world, stage and wave number. Every
// Find makes a new value that does not refer back to the row; none (no master data, or no row)
// is the normal answer for a wave or stage that does not exist. Main thread only.
#include <optional>
#include <string>

namespace Orrin::Game {

class StageWaveData {
public:
    int WorldId() const { return worldId_; }
    int StageId() const { return stageId_; }
    int WaveNo() const { return waveNo_; }
    const std::string& Enemies() const { return enemies_; }

    // The first row (row order) matching all three numbers, scanned through
    // ApplicationManager::MasterManager()'s BattleStageMaster.
    static std::optional<StageWaveData> Find(int worldId, int stageId, int waveNo);
    // The stage's first wave: Find(worldId, stageId, 1).
    static std::optional<StageWaveData> Find(int worldId, int stageId);

private:
    StageWaveData() = default;

    int worldId_ = 0;
    int stageId_ = 0;
    int waveNo_ = 0;
    std::string enemies_;
};

} // namespace Orrin::Game

#pragma once
// Lifetime records for analytics: the furthest position reached, merges, game overs and play time.
// A plain record owned by SaveData; the play time is kept and repaired but no operation changes it.
#include <nlohmann/json.hpp>

namespace Orrin::Game {

class RecordSaveData {
public:
    int HighestWorldId() const { return highestWorldId_; }
    int HighestStageId() const { return highestStageId_; }
    int HighestWaveNo() const { return highestWaveNo_; }
    int TotalMergeCount() const { return totalMergeCount_; }
    int GameOverCount() const { return gameOverCount_; }
    int TotalPlayTimeSecond() const { return totalPlayTimeSecond_; }

    // Replaces the highest position when (world, stage, wave) is greater, world first.
    void UpdateHighest(int world, int stage, int wave);
    void AddMergeCount(int count) { totalMergeCount_ += count; }
    void AddGameOverCount() { ++gameOverCount_; }

    // Negative positions become 1, negative counts 0.
    void RepairAfterRead();

    nlohmann::ordered_json ToJson() const;
    static RecordSaveData FromJson(const nlohmann::json& object);

private:
    int highestWorldId_ = -1;
    int highestStageId_ = -1;
    int highestWaveNo_ = -1;
    int totalMergeCount_ = -1;
    int gameOverCount_ = -1;
    int totalPlayTimeSecond_ = -1;
};

} // namespace Orrin::Game

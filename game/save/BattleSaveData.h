#pragma once
// Where the player stands (world, stage, wave) and which cards they own, plus the cards kept at the
// last game over, the game-over count, the battle speed and the merge tutorial flag. A plain record
// owned by SaveData. Its repair deals a fresh deck from the master data when the owned list is empty,
// so it must only run after the master data has loaded.
#include <nlohmann/json.hpp>

#include <vector>

namespace Orrin::Game {

class BattleSaveData {
public:
    int CurrentWorldId() const { return currentWorldId_; }
    int CurrentStageId() const { return currentStageId_; }
    int CurrentWaveNo() const { return currentWaveNo_; }
    const std::vector<int>& OwnCardIds() const { return ownCardIds_; }
    const std::vector<int>& CarryOverCardIds() const { return carryOverCardIds_; }
    int GameOverCount() const { return gameOverCount_; }
    int BattleSpeedIndex() const { return battleSpeedIndex_; }
    bool IsMergeTutorialEnd() const { return isMergeTutorialEnd_; }

    void SetOwnCardIds(std::vector<int> ids) { ownCardIds_ = std::move(ids); }
    void SetBattleSpeedIndex(int index) { battleSpeedIndex_ = index; }
    void SetMergeTutorialEnd() { isMergeTutorialEnd_ = true; }
    void AdvanceWave() { ++currentWaveNo_; }
    // The next stage at wave 1; past a world's last stage, stage 1 of the next world; past the last
    // world, world 1 again.
    void AdvanceStage();
    // Back to world 1 stage 1 wave 1 with no owned cards (the next read deals afresh); keptIds are
    // added to that deal.
    void ResetForGameOver(std::vector<int> keptIds);

    // Negative positions become 1; owned ids naming no card are dropped (logged); an empty owned list
    // is dealt InitialCardCount random level-1 cards plus the carry-over cards, shuffled.
    void RepairAfterRead();

    nlohmann::ordered_json ToJson() const;
    static BattleSaveData FromJson(const nlohmann::json& object);

private:
    void DropUnknownCards();
    void DealFreshDeck();

    int currentWorldId_ = -1;
    int currentStageId_ = -1;
    int currentWaveNo_ = -1;
    // Empty stands for absent: both are written as [] and both make the repair deal.
    std::vector<int> ownCardIds_;
    std::vector<int> carryOverCardIds_;
    int gameOverCount_ = 0;
    int battleSpeedIndex_ = 0;
    bool isMergeTutorialEnd_ = false;
};

} // namespace Orrin::Game

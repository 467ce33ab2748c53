#pragma once
// Where the battle stands: the current phase and the stage being played (world, stage, wave, each
// counted from 1). It only stores them and offers one operation per transition, none guarded: the
// battle flow decides when to move. One per battle scope; Dispose (idempotent) completes Phase.
#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/flow/phase/BattlePhase.h"

namespace Orrin::Game::Quillon::Battle {

class BattlePhaseState {
public:
    BattlePhaseState() = default;
    BattlePhaseState(const BattlePhaseState&) = delete;
    BattlePhaseState& operator=(const BattlePhaseState&) = delete;

    // A subscriber gets the current phase at once, then every change; writing the phase it
    // already holds notifies nobody, so no reaction runs twice.
    engine::ReactiveProperty<BattlePhase>& Phase() { return phase_; }
    const engine::ReactiveProperty<BattlePhase>& Phase() const { return phase_; }
    int WorldId() const { return worldId_; }
    int StageId() const { return stageId_; }
    int WaveNo() const { return waveNo_; }

    // The three numbers; the phase is left alone.
    void SetStage(int worldId, int stageId, int waveNo);

    // Each sets Phase unconditionally. EndWave counts the wave first, so WaveEnd's subscribers
    // already read the next wave's number.
    void StartPrepare() { phase_.SetValue(BattlePhase::BattlePrepare); }
    void StartWaveMoving() { phase_.SetValue(BattlePhase::WaveMoving); }
    void StartBattle() { phase_.SetValue(BattlePhase::Battling); }
    void EndWave();
    void StartCardPickup() { phase_.SetValue(BattlePhase::CardPickup); }
    void StartWaveRebuild() { phase_.SetValue(BattlePhase::WaveRebuild); }
    void ClearStage() { phase_.SetValue(BattlePhase::StageClear); }
    void StartCardMerge() { phase_.SetValue(BattlePhase::CardMerge); }
    void StartNextStage() { phase_.SetValue(BattlePhase::NextStage); }
    void SetGameOver() { phase_.SetValue(BattlePhase::GameOver); }

    bool IsBattling() const { return phase_.Value() == BattlePhase::Battling; }
    bool IsGameOver() const { return phase_.Value() == BattlePhase::GameOver; }
    // World 1, stage 1, wave 1: the first wave of a run.
    bool IsFirstWave() const { return worldId_ == 1 && stageId_ == 1 && waveNo_ == 1; }

    void Dispose() { phase_.Dispose(); }

private:
    engine::ReactiveProperty<BattlePhase> phase_{BattlePhase::Initializing};
    int worldId_ = 1;
    int stageId_ = 1;
    int waveNo_ = 1;
};

} // namespace Orrin::Game::Quillon::Battle

/*
 * Stores the stage numbers and moves the wave on before announcing its end: ending wave 2
 * publishes WaveEnd with WaveNo 3.
 */
#include "game/battle/flow/phase/BattlePhaseState.h"

namespace Orrin::Game::Quillon::Battle {

void BattlePhaseState::SetStage(int worldId, int stageId, int waveNo) {
    worldId_ = worldId;
    stageId_ = stageId;
    waveNo_ = waveNo;
}

void BattlePhaseState::EndWave() {
    waveNo_ += 1;
    phase_.SetValue(BattlePhase::WaveEnd);
}

} // namespace Orrin::Game::Quillon::Battle

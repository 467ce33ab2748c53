#include "game/battle/flow/BattleEntryPoint.h"

namespace Orrin::Game::Quillon::Battle {

// The game-over panel comes with its window; until then a game over is final: no later step moves
// the phase on.
void BattleEntryPoint::OnGameOver() {}

void BattleEntryPoint::OnCarryOverModeChanged(CarryOverMode) {}

} // namespace Orrin::Game::Quillon::Battle

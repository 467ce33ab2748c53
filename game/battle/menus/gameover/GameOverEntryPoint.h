#pragma once
// The game-over panel's scope entry point: it holds the panel's presenter, so building the panel's
// scope makes it; it starts and ends nothing itself.
#include "game/battle/element/WindowEntryPoint.h"
#include "game/battle/menus/gameover/GameOverPresenter.h"

namespace Orrin::Game::Quillon::Battle {

using GameOverEntryPoint = WindowEntryPoint<GameOverPresenter>;

} // namespace Orrin::Game::Quillon::Battle

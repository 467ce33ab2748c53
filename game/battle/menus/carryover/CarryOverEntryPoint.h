#pragma once
// The carry-over window's window-scope entry point: it holds the window's presenter and the sort
// button's, so building the window scope makes them; it starts and ends nothing itself.
#include "game/battle/element/WindowEntryPoint.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/carryover/CarryOverPresenter.h"

namespace Orrin::Game::Quillon::Battle {

using CarryOverEntryPoint = WindowEntryPoint<CarryOverPresenter, SortButtonPresenter>;

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The deck card list's window-scope entry point: it holds the list's presenter and the sort
// button's, so building the window scope makes them; it starts and ends nothing itself.
#include "game/battle/element/WindowEntryPoint.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/readcard/ReadCardListPresenter.h"

namespace Orrin::Game::Quillon::Battle {

using ReadCardListEntryPoint = WindowEntryPoint<ReadCardListPresenter, SortButtonPresenter>;

} // namespace Orrin::Game::Quillon::Battle

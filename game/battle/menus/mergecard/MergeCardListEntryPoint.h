#pragma once
// The merge card list's window-scope entry point: it holds the list's presenter and the sort
// button's, so building the window scope makes them; it starts and ends nothing itself.
#include "game/battle/element/WindowEntryPoint.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/mergecard/MergeCardListPresenter.h"

namespace Orrin::Game::Quillon::Battle {

using MergeCardListEntryPoint = WindowEntryPoint<MergeCardListPresenter, SortButtonPresenter>;

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The carry-over window's logic. It follows CarryOverState's Mode (the initial value ignored):
// Show holds game time at normal speed and builds one selectable cell per candidate, one after
// another in candidate order, then sorts them by (level, card id) in the window's order; Selecting
// makes every cell selectable again with its price hidden; AllSelected makes every unselected cell
// unselectable with its selling price shown, so only a kept card can still be released. A cell made
// while as many cards are kept as required (with a required count of 0, from the start) starts that
// way too. Each cell's selection changes feed
// CarryOverState's Select and Unselect; each kept count rewrites the count label and the restart
// button, which writes Restart only while exactly the required number of cards is kept. Each value of
// the window's SortState re-sorts the cells. The window opens once per battle scene; the hold stays
// until the scene goes. One per window scope; Dispose (idempotent) cancels a build in progress,
// ends the subscriptions, releases the hold and disposes the carry-over state. Member coroutines pin it.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/menus/cardsort/SortOrder.h"
#include "game/battle/menus/carryover/CarryOverMode.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"

namespace Orrin::Game::Quillon::Battle {

class CarryOverState;
class CarryOverView;
class SelectCardState;
class SortState;

class CarryOverPresenter final : public engine::Object {
public:
    static constexpr engine::Vector3 CardScale{1.0f, 1.0f, 1.0f};
    // Cells are named by their place in the grid: Cell0, Cell1, ...
    static constexpr const char* CellNamePrefix = "Cell";

    using InjectDeps = engine::di::Deps<CarryOverView, CarryOverState, ISelectCardFactory, SortState>;
    // The scopes hold the state, the factory and the sort state for longer than this presenter lives;
    // the view is the scene's and is read through a weak handle.
    CarryOverPresenter(CarryOverView& view, CarryOverState& state, ISelectCardFactory& selectCardFactory,
                       SortState& sortState);

    // The cells built so far, in grid order once sorted.
    const std::vector<ISelectCardFactory::Created>& Cards() const { return _cards; }
    // Whether the window holds game time now.
    bool HoldsGameTime() const { return holding_; }

    // Sorts the cells by (level, card id) in that order, renumbers and renames them.
    void SortCards(SortOrder order);

    void Dispose();

private:
    void OnModeChanged(CarryOverMode mode);
    void OnRestart();
    bool SelectionComplete() const;
    engine::Task<void> BuildCellsAsync(engine::CancellationToken ct);

    engine::Ref<CarryOverView> view_;
    CarryOverState& state_;
    ISelectCardFactory& selectCardFactory_;
    SortState& sortState_;
    std::vector<ISelectCardFactory::Created> _cards;
    bool buildStarted_ = false;
    bool holding_ = false;
    bool disposed_ = false;
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

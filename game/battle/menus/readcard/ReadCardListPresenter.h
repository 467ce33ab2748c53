#pragma once
// The deck card list's logic. It opens and closes the list from ReadCardListState's Mode (the
// initial value ignored): an opening pauses both battle clocks and holds game time at normal speed,
// builds one display-only cell per listed card, one after another and at most CellsPerFrame in one
// frame (a long deck takes a few frames, none of them long), sorts them by (level, card id) in
// the window's order and then shows the window; a closing hides it (its cells go) and withdraws
// exactly the pauses and the hold the opening took. A cell that cannot be built (an id without a
// card, a failed asset) is left out with one log line, so the window still opens and can be closed.
// Each value of the window's SortState re-sorts the cells. One per window scope; Dispose
// (idempotent) cancels a build in progress, ends the subscriptions and disposes the list state.
// Member coroutines pin it.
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
#include "game/battle/menus/readcard/ReadCardListMode.h"

namespace Orrin::Game::Quillon::Battle {

class IReadCardFactory;
class ReadCardListState;
class ReadCardListView;
class ReadCardState;
class SortState;

class ReadCardListPresenter final : public engine::Object {
public:
    static constexpr engine::Vector3 CardScale{1.0f, 1.0f, 1.0f};
    // The most cells one frame makes while the list builds; the rest come in the frames after.
    static constexpr int CellsPerFrame = 4;

    using InjectDeps = engine::di::Deps<ReadCardListView, ReadCardListState, IReadCardFactory, SortState>;
    // The scopes hold the states and the factory for longer than this presenter lives; the view is
    // the scene's and is read through a weak handle.
    ReadCardListPresenter(ReadCardListView& view, ReadCardListState& state, IReadCardFactory& readCardFactory,
                          SortState& sortState);

    // The cells of the latest opening, in sorted order once it has shown; empty before the first.
    const std::vector<std::shared_ptr<ReadCardState>>& Cards() const { return _cards; }
    // Whether the list holds its pauses and hold now.
    bool HoldsPause() const { return holdsPause_; }

    // Sorts the cells by (level, card id) in that order and tells each its new index. Nothing
    // before the first opening has built its cells.
    void SortCards(SortOrder order);

    void Dispose();

private:
    void OnModeChanged(ReadCardListMode mode);
    engine::Task<void> BuildListAsync(engine::CancellationToken ct);
    void ReleasePause();

    engine::Ref<ReadCardListView> view_;
    ReadCardListState& state_;
    IReadCardFactory& readCardFactory_;
    SortState& sortState_;
    std::vector<std::shared_ptr<ReadCardState>> _cards;
    bool hasCards_ = false;
    bool holdsPause_ = false;
    bool disposed_ = false;
    engine::CancellationTokenSource cancellation_;
    engine::CancellationTokenSource openingCancellation_; // one per opening, linked to cancellation_
    engine::CompositeDisposable disposables_;             // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

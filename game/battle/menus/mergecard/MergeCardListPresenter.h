#pragma once
// The merge card list's logic. A Show of MergeCardListState (the initial value ignored) holds game
// time at normal speed, clears the cells of an earlier opening, builds one merge cell per listed
// card, one after another, sorts them by (level, card id) in the window's order, shows the window,
// asks for the merge tutorial 0.4 s later and marks the cells that have a merge partner one frame
// later. A cell's drag makes the equal cells that can merge (and lie in the viewport) drop targets
// and dims all others; its end returns every cell to Idling and recomputes the marks. OK writes the
// ids of the cells left back into the state (Hide), which hides the window and ends the hold.
// A cell that cannot be built is left out with one log line (its id is still written back), so
// the window always opens and closes; a cell consumed by a merge leaves the list the moment it is
// consumed. One per window scope; Dispose (idempotent) cancels what runs, ends the subscriptions and
// disposes the list state. Member coroutines pin it.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subscription.h"
#include "game/battle/menus/cardsort/SortOrder.h"
#include "game/battle/menus/mergecard/IMergeCardFactory.h"
#include "game/battle/menus/mergecard/MergeCardListMode.h"
#include "game/battle/menus/mergecard/MergeMode.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardListState;
class MergeCardListView;
class MergeCardState;
class MergeTutorialState;
class SortState;

class MergeCardListPresenter final : public engine::Object {
public:
    static constexpr engine::Vector3 CardScale{1.0f, 1.0f, 1.0f};
    static constexpr float TutorialDelaySeconds = 0.4f;
    // The cells are named this followed by their shown position: Cell0, Cell1, ...
    static constexpr const char* CellNamePrefix = "Cell";

    using InjectDeps = engine::di::Deps<MergeCardListView, MergeCardListState, IMergeCardFactory,
                                        MergeTutorialState, SortState>;
    // The scopes hold the states and the factory for longer than this presenter lives; the view is
    // the scene's and is read through a weak handle.
    MergeCardListPresenter(MergeCardListView& view, MergeCardListState& state,
                           IMergeCardFactory& mergeCardFactory, MergeTutorialState& tutorialState,
                           SortState& sortState);

    // The cells now in the list, in the order of the last sort; empty before the first opening.
    const std::vector<IMergeCardFactory::Created>& Cards() const { return _cards; }
    // Whether the list holds game time at normal speed now.
    bool HoldsTime() const { return holding_; }

    // Sorts the cells by (level, card id) and tells each its new index. Nothing before the first
    // opening has built its cells.
    void SortCards(SortOrder order);

    void Dispose();

private:
    void OnModeChanged(MergeCardListMode mode);
    engine::Task<void> ShowAsync(engine::CancellationToken ct);
    engine::Task<void> RefreshMergeableAsync(engine::CancellationToken ct);
    void OnCardModeChanged(const std::shared_ptr<MergeCardState>& source, MergeMode mode);
    void OnClose();
    void ShowTutorial();
    // Drops the cells whose state is disposed or whose view is gone or going (a consumed cell).
    void RemoveGoneCards();
    void ClearCards();
    bool IsInViewport(const IMergeCardFactory::Created& cell) const;
    void ReleaseHold();

    engine::Ref<MergeCardListView> view_;
    MergeCardListState& state_;
    IMergeCardFactory& mergeCardFactory_;
    MergeTutorialState& tutorialState_;
    SortState& sortState_;
    std::vector<IMergeCardFactory::Created> _cards;
    bool hasCards_ = false;
    // Ids of this opening that have no cell (no card, or the cell failed); written back after the cells'.
    std::vector<int> leftOutIds_;
    bool holding_ = false;
    bool disposed_ = false;
    engine::CancellationTokenSource cancellation_;
    engine::CancellationTokenSource openingCancellation_; // one per opening, linked to cancellation_
    std::vector<engine::Subscription> cardSubscriptions_; // the cells' modes, of this opening
    engine::CompositeDisposable disposables_;             // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

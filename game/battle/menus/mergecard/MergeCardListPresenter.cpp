/*
 * Turns each change of the list state's mode into work on the window: Show starts a coroutine that
 * builds the cells, Hide stops it. Control comes back through callbacks from a cell's mode, the
 * sort order, the window's close and a countdown. They share _cards, which is pruned of consumed
 * cells before it is sorted, marked or written back. Each opening has its own cancellation token,
 * so work left over from an earlier one ends instead of touching the new cells. Closing goes out
 * through the state and returns as a mode change, so the window is hidden in one place.
 */
#include "game/battle/menus/mergecard/MergeCardListPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/menus/cardsort/CardKeyPairComparer.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/mergecard/MergeCardInitParam.h"
#include "game/battle/menus/mergecard/MergeCardListState.h"
#include "game/battle/menus/mergecard/MergeCardListView.h"
#include "game/battle/menus/mergecard/MergeCardState.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/master/CardData.h"
#include "game/time/CountdownTimer.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// The state is tested before the view, so a cell that passes this filter has a state that can be
// dereferenced. The sort, the marking and the write-back rely on that and test no state pointer
// themselves.
bool IsGone(const IMergeCardFactory::Created& cell) {
    if (!cell.State || cell.State->IsDisposed()) {
        return true;
    }
    // A consumed cell destroys its view before it reports the end of its drag; the object goes only
    // at the end of the frame, but the card is no longer in the list from that moment on.
    MergeCardView* view = cell.View.Get();
    return view == nullptr || view->GetSceneObject().IsDestroyPending();
}

// The world-space bounds of a rectangle, x and y.
std::array<float, 4> WorldBounds(const engine::RectTransform& rect) {
    std::array<engine::Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Laid out as min x, min y, max x, max y. Starting from a corner rather than from zero keeps a
    // rectangle away from the origin exact: corners spanning (300, 200) to (500, 480) give 300,
    // 200, 500, 480, where a zero start would report a minimum of 0, 0.
    std::array<float, 4> bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vector3& corner : corners) {
        bounds[0] = std::min(bounds[0], corner.x);
        bounds[1] = std::min(bounds[1], corner.y);
        bounds[2] = std::max(bounds[2], corner.x);
        bounds[3] = std::max(bounds[3], corner.y);
    }
    return bounds;
}

} // namespace

MergeCardListPresenter::MergeCardListPresenter(MergeCardListView& view, MergeCardListState& state,
                                               IMergeCardFactory& mergeCardFactory,
                                               MergeTutorialState& tutorialState, SortState& sortState)
    : view_(view), state_(state), mergeCardFactory_(mergeCardFactory), tutorialState_(tutorialState),
      sortState_(sortState) {
    // Mode hands a new subscriber its current value at once; without the Skip, that first value
    // would be handled as if the list had just been opened or closed.
    disposables_.Add(state.Mode().AsObservable().Skip(1).Subscribe(
        [this](MergeCardListMode mode) { OnModeChanged(mode); }));
    // Needs no Skip: an order reported before the first opening finds hasCards_ false, and
    // SortCards returns.
    disposables_.Add(sortState.Order().Subscribe([this](SortOrder order) { SortCards(order); }));
}

void MergeCardListPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything is cancelled, so a callback set off by the steps below stops at its own
    // check of the flag.
    disposed_ = true;
    openingCancellation_.Cancel();
    cancellation_.Cancel();
    cancellation_.Dispose();
    cardSubscriptions_.clear();
    disposables_.Dispose();
    state_.Dispose();
}

void MergeCardListPresenter::OnModeChanged(MergeCardListMode mode) {
    if (disposed_) {
        return;
    }
    switch (mode) {
    case MergeCardListMode::Show:
        // The flag pairs one hold with one release, so a Show handled while time is already held
        // does not stack a second hold.
        if (!holding_) {
            GameTime::HoldNormalSpeed();
            holding_ = true;
        }
        // The earlier opening is cancelled before its source is replaced. Left running, it would
        // go on adding cells to the list that the new opening has just cleared. The link to
        // cancellation_ lets the presenter's end stop whichever opening is current.
        openingCancellation_.Cancel();
        openingCancellation_ = engine::CancellationTokenSource::CreateLinked({cancellation_.Token()});
        ShowAsync(openingCancellation_.Token()).Forget();
        break;
    case MergeCardListMode::Hide:
        // A build still running stops between cells, and a pending tutorial request is dropped.
        openingCancellation_.Cancel();
        if (MergeCardListView* view = view_.Get()) {
            view->Hide();
        }
        ReleaseHold();
        break;
    default:
        engine::Log::Error(fmt::format("the merge card list has no mode {}", static_cast<int>(mode)), this);
        break;
    }
}

void MergeCardListPresenter::ReleaseHold() {
    if (!holding_) {
        return;
    }
    holding_ = false;
    GameTime::ReleaseNormalSpeed();
}

// Subscriptions go before the cells, so nothing a cell reports while it is destroyed reaches
// OnCardModeChanged. The left-out ids go too: they were gathered for the previous opening and
// would otherwise be written back again beside the new ones.
void MergeCardListPresenter::ClearCards() {
    // Cells of an earlier opening would stay droppable under the card root, and their merges would
    // never be written back.
    cardSubscriptions_.clear();
    for (const IMergeCardFactory::Created& cell : _cards) {
        if (MergeCardView* view = cell.View.Get()) {
            engine::SceneObject::Destroy(view->GetSceneObject());
        }
    }
    _cards.clear();
    leftOutIds_.clear();
}

// Looks up all cards first, then awaits one cell at a time, and shows the window only after the
// last, so a cancelled build shows nothing. In a build that finishes, each id has gone either to a
// cell or to leftOutIds_: with ids 5, 8, 9 and no card for 8, cells are made for 5 and 9 and
// leftOutIds_ holds 8.
engine::Task<void> MergeCardListPresenter::ShowAsync(engine::CancellationToken ct) {
    ClearCards();
    const std::vector<int> ids = state_.CardIds();
    std::vector<std::shared_ptr<const Game::CardData>> cards;
    cards.reserve(ids.size());
    for (int id : ids) {
        if (auto card = Game::CardData::FindById(id)) {
            cards.push_back(std::move(card));
        } else {
            engine::Log::Error(fmt::format("the merge card list finds no card {}; it keeps it unshown", id),
                               this);
            leftOutIds_.push_back(id);
        }
    }
    _cards.reserve(cards.size());
    // Set before the cells exist, so a change of order during the build sorts those made so far;
    // the sort after the loop places the rest.
    hasCards_ = true;

    for (std::size_t i = 0; i < cards.size(); ++i) {
        MergeCardListView* view = view_.Get();
        if (view == nullptr) {
            co_return; // the scene is going
        }
        // The index is the number of cells already held, not i, so a failed cell leaves no gap: if
        // the second of three cards fails, the third is created with index 1.
        MergeCardInitParam param(cards[i], static_cast<int>(_cards.size()), view->CardRoot(), CardScale);
        IMergeCardFactory::Created created;
        // Cancellation has its own handler ahead of the general one because it ends the whole
        // build without a log line. Another failure costs only the card at hand, and the loop goes
        // on.
        try {
            created = co_await mergeCardFactory_.Create(std::move(param), ct);
        } catch (const engine::OperationCanceled&) {
            co_return; // closed, opened again, or the window scope ended
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("the merge card list cannot show card {} and keeps it unshown: {}",
                                           cards[i]->ID(), error.what()),
                               this);
            leftOutIds_.push_back(cards[i]->ID());
            continue;
        }
        if (ct.IsCancellationRequested()) {
            // Closed or opened again while this cell was being made: no list holds it.
            if (MergeCardView* cell = created.View.Get()) {
                engine::SceneObject::Destroy(cell->GetSceneObject());
            }
            co_return;
        }
        if (!created.State || created.View.Get() == nullptr) {
            engine::Log::Error(fmt::format("the merge card list got no cell for card {} and keeps it unshown",
                                           cards[i]->ID()),
                               this);
            leftOutIds_.push_back(cards[i]->ID());
            continue;
        }
        _cards.push_back(std::move(created));
    }

    for (const IMergeCardFactory::Created& cell : _cards) {
        // The callback is tied to the state's own mode, so it captures the state weakly; a strong
        // pointer there could keep the state alive through itself.
        std::shared_ptr<MergeCardState> source = cell.State;
        cardSubscriptions_.push_back(
            source->Mode().Subscribe([this, weak = std::weak_ptr<MergeCardState>(source)](MergeMode mode) {
                if (auto state = weak.lock()) {
                    OnCardModeChanged(state, mode);
                }
            }));
    }
    // Sorted before the window is shown, so the cells already have their final names and indices
    // when it appears.
    SortCards(sortState_.GetOrder());
    if (MergeCardListView* view = view_.Get()) {
        view->Show([this] { OnClose(); });
    }
    auto showTutorial = [this] { ShowTutorial(); };
    CountdownTimer::StartNew(TutorialDelaySeconds, ct, showTutorial);
    RefreshMergeableAsync(ct).Forget();
}

// Only forgets the cells and destroys nothing. It erases from _cards, so it must not run while
// that vector is being iterated. The subscriptions of dropped cells stay until the next ClearCards
// or Dispose.
void MergeCardListPresenter::RemoveGoneCards() {
    std::erase_if(_cards, IsGone);
}

void MergeCardListPresenter::SortCards(SortOrder order) {
    if (!hasCards_ || disposed_) {
        return;
    }
    // Must come before the sort, whose comparison dereferences both states. The sort is stable, so
    // copies of one card keep their relative order. In ascending order, cells of (level, id) (2,
    // 7), (1, 9), (1, 4) become (1, 4), (1, 9), (2, 7), named Cell0 to Cell2.
    RemoveGoneCards();
    const CardKeyPairComparer comparer(order == SortOrder::Ascending);
    std::stable_sort(
        _cards.begin(), _cards.end(),
        [&comparer](const IMergeCardFactory::Created& x, const IMergeCardFactory::Created& y) {
            return comparer({x.State->Level(), x.State->CardId()}, {y.State->Level(), y.State->CardId()});
        });
    // Copied: a cell's answer to its index must not reach a list being walked.
    const std::vector<IMergeCardFactory::Created> cells = _cards;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (MergeCardView* view = cells[i].View.Get()) {
            view->GetSceneObject().SetName(CellNamePrefix + std::to_string(i));
        }
        cells[i].State->SetSortIndex(static_cast<int>(i));
    }
}

engine::Task<void> MergeCardListPresenter::RefreshMergeableAsync(engine::CancellationToken ct) {
    try {
        co_await engine::NextFrame(ct);
    } catch (const engine::OperationCanceled&) {
        co_return;
    }
    // Pruned after the wait, since a cell may have been consumed during that frame and must not
    // count as a partner.
    RemoveGoneCards();
    // Ordered by card id, so the marks go out in the same order on every run.
    std::map<int, std::vector<std::shared_ptr<MergeCardState>>> groups;
    for (const IMergeCardFactory::Created& cell : _cards) {
        if (cell.State->LevelUpCardId() > 0) {
            groups[cell.State->CardId()].push_back(cell.State);
        }
    }
    // Cells with ids 5, 5 and 7 that can all level up give two groups: both 5s are marked true
    // here, then the 7 false below. A cell without a level-up card is in no group, so its mark is
    // left as it was.
    for (const auto& [cardId, states] : groups) {
        if (states.size() > 1) {
            for (const auto& state : states) {
                state->SetMergeable(true);
            }
        }
    }
    for (const auto& [cardId, states] : groups) {
        if (states.size() == 1) {
            states.front()->SetMergeable(false);
        }
    }
}

bool MergeCardListPresenter::IsInViewport(const IMergeCardFactory::Created& cell) const {
    MergeCardListView* list = view_.Get();
    engine::RectTransform* viewport = list != nullptr ? list->Viewport() : nullptr;
    MergeCardView* view = cell.View.Get();
    engine::RectTransform* rect = view != nullptr ? view->GetSceneObject().GetRectTransform() : nullptr;
    if (viewport == nullptr || rect == nullptr) {
        return true; // nothing clips it
    }
    const std::array<float, 4> area = WorldBounds(*viewport);
    const std::array<float, 4> box = WorldBounds(*rect);
    // The comparisons are strict, so a shared edge is no overlap: a cell starting at x 900 is
    // outside a viewport ending at 900, while one starting at 899 counts if it also overlaps in y.
    return box[0] < area[2] && area[0] < box[2] && box[1] < area[3] && area[1] < box[3];
}

void MergeCardListPresenter::OnCardModeChanged(const std::shared_ptr<MergeCardState>& source,
                                               MergeMode mode) {
    // Also ends the recursion: the Idling set below comes back here for each cell that changes,
    // and returns at this test.
    if (disposed_ || (mode != MergeMode::MergeEnd && mode != MergeMode::MergeSrc)) {
        return;
    }
    RemoveGoneCards();
    // Copied: each cell answers its new mode at once, and those answers come back here.
    const std::vector<IMergeCardFactory::Created> cells = _cards;
    if (mode == MergeMode::MergeEnd) {
        for (const IMergeCardFactory::Created& cell : cells) {
            cell.State->Mode().SetValue(MergeMode::Idling);
        }
        RefreshMergeableAsync(openingCancellation_.Token()).Forget();
        return;
    }
    for (const IMergeCardFactory::Created& cell : cells) {
        // The dragged cell keeps its own mode. While a 5 is dragged, another 5 in view that can
        // level up becomes a target; a 7, or a 5 scrolled out of view, is disabled.
        if (cell.State == source) {
            continue;
        }
        // A cell scrolled out of sight takes no drop: the dragged card may pass over its hidden place.
        if (cell.State->LevelUpCardId() > 0 && cell.State->CardId() == source->CardId() &&
            IsInViewport(cell)) {
            cell.State->SetMergeDst();
        } else {
            cell.State->SetMergeDisable();
        }
    }
}

// Reads the ids from the cells as they stand now, in their current order, and appends those never
// shown: cells 12 and 15 with 99 left out give 12, 15, 99.
void MergeCardListPresenter::OnClose() {
    if (disposed_) {
        return;
    }
    RemoveGoneCards();
    std::vector<int> ids;
    ids.reserve(_cards.size() + leftOutIds_.size());
    for (const IMergeCardFactory::Created& cell : _cards) {
        ids.push_back(cell.State->CardId());
    }
    ids.insert(ids.end(), leftOutIds_.begin(), leftOutIds_.end());
    state_.Hide(std::move(ids));
}

void MergeCardListPresenter::ShowTutorial() {
    if (disposed_) {
        return;
    }
    tutorialState_.Show();
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Opens and closes the deck card list as the state's mode changes. Show pauses the clocks, holds
 * normal speed and starts a coroutine that makes the cells in batches of CellsPerFrame, sorts them
 * and only then shows the window. Hide cancels that build, hides the window and gives the pause
 * back. The close callback handed to the view just writes Hide to the mode, so a close by the
 * player takes the same path. Building and sorting share _cards, the states of the cells made so
 * far.
 */
#include "game/battle/menus/readcard/ReadCardListPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/cardsort/CardKeyPairComparer.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/readcard/IReadCardFactory.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/readcard/ReadCardListView.h"
#include "game/battle/menus/readcard/ReadCardState.h"
#include "game/battle/menus/readcard/ReadCardView.h"
#include "game/master/CardData.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

ReadCardListPresenter::ReadCardListPresenter(ReadCardListView& view, ReadCardListState& state,
                                             IReadCardFactory& readCardFactory, SortState& sortState)
    : view_(view), state_(state), readCardFactory_(readCardFactory), sortState_(sortState) {
    // Skip(1) drops the value delivered on subscribing, so only later changes open or close the
    // list.
    disposables_.Add(state.Mode().AsObservable().Skip(1).Subscribe(
        [this](ReadCardListMode mode) { OnModeChanged(mode); }));
    disposables_.Add(sortState.Order().Subscribe([this](SortOrder order) { SortCards(order); }));
}

void ReadCardListPresenter::SortCards(SortOrder order) {
    // An order can arrive before the first build, when there is nothing to sort.
    if (!hasCards_) {
        return;
    }
    const CardKeyPairComparer comparer(order == SortOrder::Ascending);
    std::sort(_cards.begin(), _cards.end(),
              [&comparer](const std::shared_ptr<ReadCardState>& x, const std::shared_ptr<ReadCardState>& y) {
                  return comparer({x->Level(), x->CardId()}, {y->Level(), y->CardId()});
              });
    // The new order reaches the cells through their states: the card now first gets index 0, the
    // next 1, and so on without gaps.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->SetSortIndex(static_cast<int>(i));
    }
}

void ReadCardListPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set first, so a mode change that arrives during the teardown is ignored.
    disposed_ = true;
    openingCancellation_.Cancel();
    cancellation_.Cancel();
    cancellation_.Dispose();
    // The subscriptions go before the state they listen to.
    disposables_.Dispose();
    state_.Dispose();
}

void ReadCardListPresenter::OnModeChanged(ReadCardListMode mode) {
    if (disposed_) {
        return;
    }
    switch (mode) {
    case ReadCardListMode::Show:
        // Counted requests: pauses the battle flow holds (the pickup's on the deck clock) stay.
        BattleClocks::UnitClock().SetPaused(true);
        BattleClocks::DeckClock().SetPaused(true);
        GameTime::HoldNormalSpeed();
        holdsPause_ = true;
        // Two builds running at once would both append to _cards, so the earlier one is stopped
        // first. The new source is linked to cancellation_, so Dispose ends this build too.
        openingCancellation_.Cancel();
        openingCancellation_ = engine::CancellationTokenSource::CreateLinked({cancellation_.Token()});
        BuildListAsync(openingCancellation_.Token()).Forget();
        break;
    case ReadCardListMode::Hide:
        openingCancellation_.Cancel(); // a build still running stops between cells
        if (ReadCardListView* view = view_.Get()) {
            view->Hide();
        }
        ReleasePause();
        break;
    default:
        engine::Log::Error(fmt::format("the deck card list has no mode {}", static_cast<int>(mode)), this);
        break;
    }
}

void ReadCardListPresenter::ReleasePause() {
    // The pauses are counted, so a Hide without a Show of this list must not release one that
    // somebody else holds.
    if (!holdsPause_) {
        return;
    }
    holdsPause_ = false;
    BattleClocks::UnitClock().SetPaused(false);
    BattleClocks::DeckClock().SetPaused(false);
    GameTime::ReleaseNormalSpeed();
}

engine::Task<void> ReadCardListPresenter::BuildListAsync(engine::CancellationToken ct) {
    // The ids are resolved to cards before the first wait, so a deck that changes while cells are
    // being made does not alter this build.
    const std::vector<int> ids = state_.CardIds();
    std::vector<std::shared_ptr<const Game::CardData>> cards;
    cards.reserve(ids.size());
    for (int id : ids) {
        if (auto card = Game::CardData::FindById(id)) {
            cards.push_back(std::move(card));
        } else {
            engine::Log::Error(fmt::format("the deck card list finds no card {}; it is left out", id), this);
        }
    }
    _cards.clear();
    _cards.reserve(cards.size());
    // Set before any cell exists: a sort order changed during the build sorts the cells made so
    // far, and the sort at the end places the rest.
    hasCards_ = true;

    int madeThisFrame = 0;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (madeThisFrame == CellsPerFrame) {
            // The rest waits for the next frame, so no frame makes more than its share of cells.
            madeThisFrame = 0;
            try {
                co_await engine::NextFrame(ct);
            } catch (const engine::OperationCanceled&) {
                co_return; // closed, or the window scope ended
            }
        }
        // Counted before the attempt, so a cell that fails uses up its share of the frame as well.
        ++madeThisFrame;
        // Fetched again for each cell, because the view can be destroyed during a wait.
        ReadCardListView* view = view_.Get();
        if (view == nullptr) {
            co_return; // the scene is going
        }
        // The index is the number of cells kept so far, not i: if the second of three cards fails,
        // the third gets index 1 and the row has no hole.
        ReadCardInitParam param(cards[i], static_cast<int>(_cards.size()), view->CardRoot(), CardScale);
        IReadCardFactory::Created created;
        try {
            created = co_await readCardFactory_.Create(std::move(param), ct);
        } catch (const engine::OperationCanceled&) {
            co_return; // closed, or the window scope ended
        } catch (const std::exception& error) {
            engine::Log::Error(
                fmt::format("the deck card list leaves out card {}: {}", cards[i]->ID(), error.what()), this);
            continue;
        }
        // Create can still answer a finished cell after the token was cancelled, so the token is
        // checked again here.
        if (ct.IsCancellationRequested()) {
            // Closed while this cell was being made: the closing did not see it.
            if (ReadCardView* cell = created.View.Get()) {
                engine::SceneObject::Destroy(cell->GetSceneObject());
            }
            co_return;
        }
        if (created.State) {
            _cards.push_back(std::move(created.State));
        }
    }

    // An empty deck skips the loop and still opens the window, with no cells in it.
    SortCards(sortState_.GetOrder());
    if (ReadCardListView* view = view_.Get()) {
        view->Show([this] { state_.Mode().SetValue(ReadCardListMode::Hide); });
    }
}

} // namespace Orrin::Game::Quillon::Battle

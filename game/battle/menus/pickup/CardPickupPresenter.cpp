/*
 * Turns mode changes of the pickup state into an open or closed popup and carries the player's
 * choice back into that state. Show starts ShowAsync, which prepares the cells and opens the view
 * last; taps come back through the cells' states to OnCellClicked and OnSelectionChanged, which
 * set the OK button's look; OnOk checks the choice, reports it and writes Hide, which returns
 * through OnModeChanged to close the view. The cells' indices are their places in cells_, and taps
 * are resolved by them.
 */
#include "game/battle/menus/pickup/CardPickupPresenter.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/menus/pickup/CardPickupState.h"
#include "game/battle/menus/pickup/CardPickupView.h"
#include "game/battle/menus/readcard/ReadCardListState.h"
#include "game/battle/menus/selectcard/SelectCardInitParam.h"
#include "game/battle/menus/selectcard/SelectCardState.h"
#include "game/battle/menus/selectcard/SelectCardView.h"
#include "game/master/CardData.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

CardPickupPresenter::CardPickupPresenter(CardPickupView& view, CardPickupState& state,
                                         ReadCardListState& readCardList, ISelectCardFactory& cellFactory)
    : view_(view), state_(state), readCardList_(readCardList), cellFactory_(cellFactory) {
    // The view hides itself before its first frame, so the initial Hide is not acted on.
    disposables_.Add(
        state.Mode().AsObservable().Skip(1).Subscribe([this](CardPickupMode mode) { OnModeChanged(mode); }));
}

void CardPickupPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    // The flag pairs each hold with one release: a popup closed by Hide has cleared it already, so
    // Dispose releases only when the popup is still holding.
    if (holding_) {
        holding_ = false;
        GameTime::ReleaseNormalSpeed();
    }
    state_.Dispose();
}

void CardPickupPresenter::OnModeChanged(CardPickupMode mode) {
    switch (mode) {
    case CardPickupMode::Show:
        if (!holding_) {
            holding_ = true;
            GameTime::HoldNormalSpeed();
        }
        // Not awaited here; the token is what lets Dispose stop it while cells are being made.
        ShowAsync(cancellation_.Token()).Forget();
        break;
    case CardPickupMode::Hide:
        if (CardPickupView* view = view_.Get()) {
            view->Hide();
        }
        if (holding_) {
            holding_ = false;
            GameTime::ReleaseNormalSpeed();
        }
        break;
    case CardPickupMode::Count:
        break;
    }
}

engine::Task<void> CardPickupPresenter::ShowAsync(engine::CancellationToken ct) {
    // A copy of its own, so a change to the offer while a cell is awaited cannot disturb the loop
    // below.
    const std::vector<int> ids = state_.OfferedCardIds();
    // Forgets the tap of the previous offer, so OnOk cannot accept it for the new cards.
    lastClickedIndex_ = NoCell;
    if (!cells_.empty()) {
        if (ids.size() < cells_.size()) {
            engine::Log::Warning("the card pickup offers " + std::to_string(ids.size()) + " cards to its " +
                                 std::to_string(cells_.size()) + " cells; the cells left over are hidden");
        }
        // Refills the existing cells in place: with three cells and two ids, cells 0 and 1 are
        // shown with new cards and cell 2 is hidden.
        for (std::size_t j = 0; j < cells_.size(); ++j) {
            SelectCardView* cellView = cells_[j].View.Get();
            if (cellView) {
                cellView->GetSceneObject().SetActive(j < ids.size());
            }
            if (j < ids.size()) {
                // OnOk leaves the picked cell selected, so the mark is cleared before the cell
                // takes its new card.
                cells_[j].State->Unselect();
                cells_[j].State->SetCardId(ids[j]);
            }
        }
    } else {
        CardPickupView* view = view_.Get();
        engine::RectTransform* root = view ? view->CardRoot() : nullptr;
        if (!root) {
            throw engine::Error("the card pickup has no card root", "CardPickupPresenter::ShowAsync");
        }
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Must equal the cell's place in cells_, because the handlers use the index a tap
            // reports to look the cell up there.
            const int index = static_cast<int>(i);
            // An unknown id makes the factory refuse the cell: the failure names it.
            ISelectCardFactory::Created cell = co_await cellFactory_.Create(
                SelectCardInitParam(Game::CardData::FindById(ids[i]), index, root, CellScale, false), ct);
            // Dispose may have cancelled during the wait; stopping here keeps a late cell from
            // being wired to a disposed presenter.
            ct.ThrowIfCancellationRequested();
            SelectCardView* cellView = cell.View.Get();
            if (!cellView || !cell.State) {
                throw engine::Error("the card pickup's cell " + std::to_string(i) +
                                        " went before it was shown",
                                    "CardPickupPresenter::ShowAsync");
            }
            cellView->GetSceneObject().SetName(CellNamePrefix + std::to_string(i));
            // Subscribed only when the cell is made, so a refill does not add a second handler,
            // and tied to the cell's view, so both subscriptions end with it.
            cell.State->Clicked().Subscribe([this](int clicked) { OnCellClicked(clicked); }).AddTo(*cellView);
            cell.State->SelectionChanged()
                .Subscribe([this](const SelectCardState::SelectionChange&) { OnSelectionChanged(); })
                .AddTo(*cellView);
            cells_.push_back(std::move(cell));
        }
    }
    // The popup may have been closed while its cells were being made: it stays closed then.
    if (state_.Mode().Value() != CardPickupMode::Show) {
        co_return;
    }
    // Opened only once the cells are ready, so the popup is not seen half filled.
    if (CardPickupView* view = view_.Get()) {
        view->Show([this] { return OnOk(); }, [this] { OnCardList(); });
    }
}

void CardPickupPresenter::OnCellClicked(int index) {
    lastClickedIndex_ = index;
    for (std::size_t j = 0; j < cells_.size(); ++j) {
        // The tapped cell is left alone because its own state says below whether the tap selected
        // it. For a tap on cell 1 of three, cells 0 and 2 are unselected and cell 1 decides
        // whether OK is lit.
        if (static_cast<int>(j) != index && cells_[j].State) {
            cells_[j].State->Unselect();
        }
    }
    CardPickupView* view = view_.Get();
    if (!view) {
        return;
    }
    // The range checks come before the subscript: -1 fails the first test and is not cast to an
    // unsigned value, and index 2 with two cells fails the second.
    const bool selected = index >= 0 && static_cast<std::size_t>(index) < cells_.size() &&
                          cells_[static_cast<std::size_t>(index)].State->IsSelected();
    if (selected) {
        view->Select();
    } else {
        view->UnSelect();
    }
}

// Covers selections that end without a tap, such as the Unselect of a refill. It only turns OK
// off; turning it on is left to OnCellClicked.
void CardPickupPresenter::OnSelectionChanged() {
    if (SelectedCount() == 0) {
        if (CardPickupView* view = view_.Get()) {
            view->UnSelect();
        }
    }
}

int CardPickupPresenter::SelectedCount() const {
    int count = 0;
    for (const ISelectCardFactory::Created& cell : cells_) {
        if (cell.State && cell.State->IsSelected()) {
            ++count;
        }
    }
    return count;
}

bool CardPickupPresenter::OnOk() {
    // OK shows as not interactable until one cell is selected, but a tap may still reach it (a
    // pointer that went down before, a scripted click): the pick is taken only for exactly one
    // selected cell, and the one tapped last is that cell.
    const bool valid = lastClickedIndex_ >= 0 &&
                       static_cast<std::size_t>(lastClickedIndex_) < cells_.size() && SelectedCount() == 1 &&
                       cells_[static_cast<std::size_t>(lastClickedIndex_)].State->IsSelected();
    // For example, last tapped 1 with only cell 1 selected passes; last tapped 1 with only cell 0
    // selected does not, though the count is right.
    if (!valid) {
        engine::Log::Warning("the card pickup's OK came with " + std::to_string(SelectedCount()) +
                             " cells selected (last tapped " + std::to_string(lastClickedIndex_) +
                             "); nothing is picked");
        return false;
    }
    SelectCardView* cellView = cells_[static_cast<std::size_t>(lastClickedIndex_)].View.Get();
    if (!cellView) {
        engine::Log::Error("the card pickup's selected cell is gone; nothing is picked");
        return false;
    }
    // Reported before Hide is written, so the pick goes out while the popup is still open and game
    // time is still held at normal speed.
    state_.Pick(lastClickedIndex_, cellView->GetTransform().Position(), cellView->LocalScale());
    state_.Mode().SetValue(CardPickupMode::Hide);
    return true;
}

void CardPickupPresenter::OnCardList() {
    readCardList_.Show();
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Runs the card pickup popup for the battle flow: a Show of CardPickupState holds game time at
// normal speed, makes the offered cards' cells under the popup's card root (once, at the first
// offer; later offers refill them) and opens the view; the cells' taps keep at most one selected and
// OK interactable exactly while one is; OK reports the selected cell's card with the cell's world
// position and local scale through Picked, then closes the popup and ends the hold; the list button
// opens the deck card list over the popup. A singleton of the battle scope, made by the main
// canvas's injection; Dispose (idempotent) cancels a show in progress and disposes the state.
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/menus/pickup/CardPickupMode.h"
#include "game/battle/menus/selectcard/ISelectCardFactory.h"

namespace Orrin::Game::Quillon::Battle {

class CardPickupState;
class CardPickupView;
class ReadCardListState;

class CardPickupPresenter final {
public:
    static constexpr engine::Vector3 CellScale{1.5f, 1.5f, 1.5f};
    // The cells are named this followed by their index: Cell0, Cell1, Cell2.
    static constexpr const char* CellNamePrefix = "Cell";
    static constexpr int NoCell = -1;

    using InjectDeps =
        engine::di::Deps<CardPickupView, CardPickupState, ReadCardListState, ISelectCardFactory>;
    CardPickupPresenter(CardPickupView& view, CardPickupState& state, ReadCardListState& readCardList,
                        ISelectCardFactory& cellFactory);
    CardPickupPresenter(const CardPickupPresenter&) = delete;
    CardPickupPresenter& operator=(const CardPickupPresenter&) = delete;

    // The cells made at the first offer, in offer order; empty before it.
    const std::vector<ISelectCardFactory::Created>& Cells() const { return cells_; }
    // The cell tapped last since the popup opened; NoCell until a tap.
    int LastClickedIndex() const { return lastClickedIndex_; }

    void Dispose();

private:
    void OnModeChanged(CardPickupMode mode);
    engine::Task<void> ShowAsync(engine::CancellationToken ct);
    void OnCellClicked(int index);
    void OnSelectionChanged();
    int SelectedCount() const;
    // The OK action: answers whether the pick was taken.
    bool OnOk();
    void OnCardList();

    engine::Ref<CardPickupView> view_;
    CardPickupState& state_;
    ReadCardListState& readCardList_;
    ISelectCardFactory& cellFactory_;
    std::vector<ISelectCardFactory::Created> cells_;
    int lastClickedIndex_ = NoCell;
    bool holding_ = false;
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable disposables_;
    bool disposed_ = false;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// One selectable card cell's model: the card it shows, its list position, its selection, whether it
// can be tapped, and its face's selling-price and keep marks. Made by the cell factory and shared by
// the cell's child scope and its window (the card pickup popup, the carry-over window), which drives
// the cell through these operations and hears its taps and selection changes. The cell's presenter
// disposes it when the cell's view goes; Dispose is idempotent.
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/menus/selectcard/SelectionMode.h"

namespace Orrin::Game::Quillon::Battle {

class SelectCardState {
public:
    // One Select or Unselect: the mode it wrote and the card the cell showed then.
    struct SelectionChange {
        SelectionMode Mode = SelectionMode::Unselected;
        int CardId = 0;
        bool operator==(const SelectionChange&) const = default;
    };

    SelectCardState(int cardId, int index, int level);

    // A subscriber gets the current value at once, then every change; writing the value a property
    // holds notifies nobody (SetIndex excepted).
    engine::ReadOnlyReactiveProperty<int>& CardId() const { return cardId_; }
    engine::ReadOnlyReactiveProperty<int>& Index() const { return index_; }
    // The card's level at construction, kept when the cell shows another card; windows sort by it.
    int Level() const { return level_; }
    engine::ReadOnlyReactiveProperty<SelectionMode>& Mode() const { return mode_; }
    // True at first; false shows the disable mask and ignores taps.
    engine::ReadOnlyReactiveProperty<bool>& Enabled() const { return enabled_; }
    engine::ReadOnlyReactiveProperty<bool>& SellingPriceVisible() const { return sellingPriceVisible_; }
    // The cell's presenter writes it when the keep mark follows the selection.
    engine::ReactiveProperty<bool>& KeepVisible() { return keepVisible_; }
    engine::ReadOnlyReactiveProperty<bool>& KeepVisible() const { return keepVisible_; }

    // The Index after each Toggle.
    const engine::Subject<int>& Clicked() const { return clicked_; }
    // After every Select and Unselect, whether or not the mode changed.
    const engine::Subject<SelectionChange>& SelectionChanged() const { return selectionChanged_; }

    // A tap: Unselect when selected, otherwise Select; then Clicked emits the Index.
    void Toggle();
    // Mode = Selected / Unselected, then SelectionChanged emits (Mode, CardId), even when the mode
    // was already that.
    void Select();
    void Unselect();
    bool IsSelected() const { return mode_.Value() == SelectionMode::Selected; }

    void SetCardId(int cardId) { cardId_.SetValue(cardId); }
    // Index = index; an unchanged index is notified all the same, so the cell re-applies its place.
    void SetIndex(int index) { index_.SetValueAndForceNotify(index); }

    // Enabled = true and the selling price hidden.
    void Enable();
    // Only while unselected: Enabled = false and the selling price shown. A selected cell stays
    // tappable, so a kept card can be released.
    void DisableIfUnselected();

    // Completes the six properties and both streams once; later calls do nothing. Writes after it
    // are stored and notify nobody.
    void Dispose();

private:
    engine::ReactiveProperty<int> cardId_;
    engine::ReactiveProperty<int> index_;
    int level_;
    engine::ReactiveProperty<SelectionMode> mode_{SelectionMode::Unselected};
    engine::ReactiveProperty<bool> enabled_{true};
    engine::ReactiveProperty<bool> sellingPriceVisible_{false};
    engine::ReactiveProperty<bool> keepVisible_{false};
    engine::Subject<int> clicked_;
    engine::Subject<SelectionChange> selectionChanged_;
};

} // namespace Orrin::Game::Quillon::Battle

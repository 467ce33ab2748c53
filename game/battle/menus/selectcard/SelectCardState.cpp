/*
 * Keeps a cell's selection, enabled flag and marks, and announces changes to them. A tap enters
 * through Toggle and is reported in a fixed order: Mode, SelectionChanged, then Clicked. Enable
 * and DisableIfUnselected write the enabled flag and the selling price together, with opposite
 * values.
 */
#include "game/battle/menus/selectcard/SelectCardState.h"

namespace Orrin::Game::Quillon::Battle {

SelectCardState::SelectCardState(int cardId, int index, int level)
    : cardId_(cardId), index_(index), level_(level) {}

void SelectCardState::Toggle() {
    if (IsSelected()) {
        Unselect();
    } else {
        Select();
    }
    // Sent last, so a listener finds the selection already switched.
    clicked_.OnNext(index_.Value());
}

void SelectCardState::Select() {
    mode_.SetValue(SelectionMode::Selected);
    // Sent after the write: selecting card 12 emits (Selected, 12).
    selectionChanged_.OnNext(SelectionChange{mode_.Value(), cardId_.Value()});
}

void SelectCardState::Unselect() {
    mode_.SetValue(SelectionMode::Unselected);
    selectionChanged_.OnNext(SelectionChange{mode_.Value(), cardId_.Value()});
}

void SelectCardState::Enable() {
    enabled_.SetValue(true);
    sellingPriceVisible_.SetValue(false);
}

void SelectCardState::DisableIfUnselected() {
    if (IsSelected()) {
        return;
    }
    enabled_.SetValue(false);
    sellingPriceVisible_.SetValue(true);
}

void SelectCardState::Dispose() {
    cardId_.Dispose();
    index_.Dispose();
    mode_.Dispose();
    enabled_.Dispose();
    sellingPriceVisible_.Dispose();
    keepVisible_.Dispose();
    clicked_.Dispose();
    selectionChanged_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

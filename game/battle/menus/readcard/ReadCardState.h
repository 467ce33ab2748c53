#pragma once
// One display-only cell of the deck card list: the card it shows (its id and level, the list's sort
// key) and where it stands in the sorted list. Made by ReadCardFactory, shared by the cell's child
// scope and the list presenter that sorts it; the cell's presenter disposes it (idempotent).
#include "engine/reactive/ReactiveProperty.h"

namespace Orrin::Game::Quillon::Battle {

class ReadCardState {
public:
    ReadCardState(int cardId, int level, int sortIndex)
        : cardId_(cardId), level_(level), sortIndex_(sortIndex) {}

    int CardId() const { return cardId_; }
    int Level() const { return level_; }

    // The cell's position among the list's cells. A subscriber gets the current value at once.
    engine::ReadOnlyReactiveProperty<int>& SortIndex() const { return sortIndex_; }
    // Writes the index; an unchanged index is told to the subscribers again, so every cell hears
    // its place on every sort.
    void SetSortIndex(int index) { sortIndex_.SetValueAndForceNotify(index); }

    void Dispose() { sortIndex_.Dispose(); }

private:
    int cardId_;
    int level_;
    engine::ReactiveProperty<int> sortIndex_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The order of one card list window. Each list window's scope (carry-over, deck card list, merge
// card list) registers its own, so each window keeps its order between openings, for the life of
// the scene, independent of the others. The window's sort button flips it; the window's list
// presenter re-sorts its cells on every value. The sort button's presenter disposes it at the
// window scope's end; Dispose is idempotent.
#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/cardsort/SortOrder.h"

namespace Orrin::Game::Quillon::Battle {

class SortState {
public:
    SortState() = default;

    // Starts at Ascending. A subscriber gets the current value at once, then every change.
    engine::ReadOnlyReactiveProperty<SortOrder>& Order() const { return order_; }
    SortOrder GetOrder() const { return order_.Value(); }

    // Ascending becomes Descending, anything else Ascending.
    void Toggle() {
        order_.SetValue(order_.Value() == SortOrder::Ascending ? SortOrder::Descending
                                                               : SortOrder::Ascending);
    }

    // Completes Order once; later calls do nothing, later toggles are stored and notify nobody.
    void Dispose() { order_.Dispose(); }

private:
    engine::ReactiveProperty<SortOrder> order_{SortOrder::Ascending};
};

} // namespace Orrin::Game::Quillon::Battle

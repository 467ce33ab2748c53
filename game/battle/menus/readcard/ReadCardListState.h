#pragma once
// The deck card list's cards and whether it is open. One instance in the battle scope: the battle
// flow keeps CardIds equal to the deck (at start-up and whenever the deck changes) and opens the
// list from the deck button; the card pickup popup opens it too. The list's presenter (in the
// list's window scope) builds the cells at each opening and writes Hide from the close button. The
// presenter and the battle scope both dispose it; Dispose is idempotent.
#include <utility>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/readcard/ReadCardListMode.h"

namespace Orrin::Game::Quillon::Battle {

class ReadCardListState {
public:
    ReadCardListState() = default;

    // The deck's card ids in deck order; empty until the flow writes them.
    const std::vector<int>& CardIds() const { return cardIds_; }
    void SetCardIds(std::vector<int> ids) { cardIds_ = std::move(ids); }

    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody, so a Show while open does nothing. The close button writes
    // Hide here.
    engine::ReactiveProperty<ReadCardListMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<ReadCardListMode>& Mode() const { return mode_; }

    void Show() { mode_.SetValue(ReadCardListMode::Show); }

    // Completes Mode once; later calls do nothing, later writes are stored and notify nobody.
    void Dispose() { mode_.Dispose(); }

private:
    std::vector<int> cardIds_;
    engine::ReactiveProperty<ReadCardListMode> mode_{ReadCardListMode::Hide};
};

} // namespace Orrin::Game::Quillon::Battle

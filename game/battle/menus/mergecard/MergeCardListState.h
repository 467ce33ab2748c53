#pragma once
// The deck handed to the merge card list and handed back by it, and whether the list is open. One
// instance in the battle scope: the battle flow opens the list with the deck's ids (Show) and, when
// Mode reads Hide, takes the deck as the merges left it from CardIds. The list's presenter (in the
// list's window scope) writes the remaining ids back as it closes (Hide). The presenter and the
// battle scope both dispose it; Dispose is idempotent.
#include <utility>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/mergecard/MergeCardListMode.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardListState {
public:
    MergeCardListState() = default;

    // The ids stored by the last Show or Hide; empty before the first Show.
    const std::vector<int>& CardIds() const { return cardIds_; }
    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody.
    engine::ReadOnlyReactiveProperty<MergeCardListMode>& Mode() const { return mode_; }

    // Store the ids, then set Mode (the ids are in place when the mode is heard).
    void Show(std::vector<int> cardIds) {
        cardIds_ = std::move(cardIds);
        mode_.SetValue(MergeCardListMode::Show);
    }
    void Hide(std::vector<int> cardIds) {
        cardIds_ = std::move(cardIds);
        mode_.SetValue(MergeCardListMode::Hide);
    }

    // Completes Mode once; later calls do nothing, later writes are stored and notify nobody.
    void Dispose() { mode_.Dispose(); }

private:
    std::vector<int> cardIds_;
    engine::ReactiveProperty<MergeCardListMode> mode_{MergeCardListMode::Hide};
};

} // namespace Orrin::Game::Quillon::Battle

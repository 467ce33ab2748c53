#pragma once
// The choice of the cards carried over into the next run. One instance in the battle scope: the
// battle flow writes the required count at the player's death, hands in the candidates after the
// last merge (SetCandidates) and, once Mode reads Restart, takes the kept ids (SelectedIds) and the
// ids to sell (GetNotKeptIds). The carry-over window's presenter builds the cells, feeds each
// selection change into Select and Unselect, and writes Restart from its button. The presenter
// disposes it at the window scope's end; Dispose is idempotent.
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/menus/carryover/CarryOverMode.h"

namespace Orrin::Game::Quillon::Battle {

class CarryOverState {
public:
    CarryOverState() = default;

    // How many cards are to be kept; 0 until the flow writes it.
    int RequiredCount() const { return requiredCount_; }
    void SetRequiredCount(int count) { requiredCount_ = count; }

    // The offered ids in the order given (an id may come more than once); empty before SetCandidates.
    const std::vector<int>& CandidateIds() const { return candidateIds_; }
    // The kept ids in the order they were selected; duplicates allowed.
    const std::vector<int>& SelectedIds() const { return selectedIds_; }

    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody, so a second Restart reaches the flow once. The restart button
    // writes Restart here.
    engine::ReactiveProperty<CarryOverMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<CarryOverMode>& Mode() const { return mode_; }
    // The number of kept cards; starts at 0.
    engine::ReadOnlyReactiveProperty<int>& SelectedCount() const { return selectedCount_; }

    // Stores the candidates and lowers RequiredCount to their number when it asks for more, then
    // Mode = Show, then Mode = Selecting. Earlier selections are kept.
    void SetCandidates(std::vector<int> ids);
    // Keeps one more card: appends the id, SelectedCount + 1, then Mode = AllSelected when
    // SelectedCount >= RequiredCount, otherwise Selecting.
    void Select(int cardId);
    // Releases one kept card: removes the id's first occurrence, SelectedCount - 1 (never below 0),
    // then Mode as Select sets it. An id that is not kept is logged and changes nothing.
    void Unselect(int cardId);
    // A new list: CandidateIds with one occurrence taken out for each kept id (a multiset
    // difference), the rest in candidate order.
    std::vector<int> GetNotKeptIds() const;

    // Completes Mode and SelectedCount once; later calls do nothing. Writes after it are stored and
    // notify nobody.
    void Dispose();

private:
    void UpdateMode();

    int requiredCount_ = 0;
    std::vector<int> candidateIds_;
    std::vector<int> selectedIds_;
    engine::ReactiveProperty<CarryOverMode> mode_{CarryOverMode::Hide};
    engine::ReactiveProperty<int> selectedCount_{0};
};

} // namespace Orrin::Game::Quillon::Battle

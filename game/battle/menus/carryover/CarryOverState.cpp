#include "game/battle/menus/carryover/CarryOverState.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {

void CarryOverState::SetCandidates(std::vector<int> ids) {
    candidateIds_ = std::move(ids);
    // More cards asked for than offered could never be kept: the offer as a whole is then enough.
    const int offered = static_cast<int>(candidateIds_.size());
    if (requiredCount_ > offered) {
        engine::Log::Info(
            fmt::format("the carry-over asks for {} cards of {} offered; all of them can be kept",
                        requiredCount_, offered));
        requiredCount_ = offered;
    }
    mode_.SetValue(CarryOverMode::Show);
    mode_.SetValue(CarryOverMode::Selecting);
}

void CarryOverState::Select(int cardId) {
    selectedIds_.push_back(cardId);
    selectedCount_.SetValue(selectedCount_.Value() + 1);
    UpdateMode();
}

void CarryOverState::Unselect(int cardId) {
    // A cell reports Unselected whenever it is unselected, also when it was never kept; counting
    // that down would let the restart button light up with a card too few.
    auto kept = std::find(selectedIds_.begin(), selectedIds_.end(), cardId);
    if (kept == selectedIds_.end()) {
        engine::Log::Warning(fmt::format(
            "CarryOverState.Unselect: card {} is not kept; the selection stays as it is", cardId));
        return;
    }
    selectedIds_.erase(kept);
    selectedCount_.SetValue(std::max(selectedCount_.Value() - 1, 0));
    UpdateMode();
}

std::vector<int> CarryOverState::GetNotKeptIds() const {
    std::vector<int> notKept = candidateIds_;
    for (int id : selectedIds_) {
        auto found = std::find(notKept.begin(), notKept.end(), id);
        if (found != notKept.end()) {
            notKept.erase(found);
        }
    }
    return notKept;
}

void CarryOverState::Dispose() {
    mode_.Dispose();
    selectedCount_.Dispose();
}

void CarryOverState::UpdateMode() {
    mode_.SetValue(selectedCount_.Value() >= requiredCount_ ? CarryOverMode::AllSelected
                                                            : CarryOverMode::Selecting);
}

} // namespace Orrin::Game::Quillon::Battle

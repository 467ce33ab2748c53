#include "game/battle/menus/pickup/CardPickupState.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {

void CardPickupState::Show(std::vector<int> ids) {
    offeredCardIds_ = std::move(ids);
    mode_.SetValue(CardPickupMode::Show);
}

void CardPickupState::Pick(int index, engine::Vector3 position, engine::Vector3 scale) {
    // The popup has one cell per offered id, so a stray index means the offer changed under it; a
    // wrong card must not join the deck.
    if (index < 0 || static_cast<std::size_t>(index) >= offeredCardIds_.size()) {
        engine::Log::Error(fmt::format("CardPickupState.Pick: index {} is outside the {} offered cards; "
                                       "nothing is picked",
                                       index, offeredCardIds_.size()));
        return;
    }
    picked_.OnNext(PickedCard{offeredCardIds_[static_cast<std::size_t>(index)], position, scale});
}

void CardPickupState::Dispose() {
    mode_.Dispose();
    picked_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

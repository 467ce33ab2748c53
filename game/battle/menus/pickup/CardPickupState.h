#pragma once
// The cards the pickup popup offers, whether it is open, and the card the player picked. One
// instance in the battle scope: the battle flow offers the cards (Show) and hears the pick (Picked);
// the popup's presenter shows the offer, reports the pick with its cell's place and closes the popup
// (Mode = Hide). The presenter disposes it at the scope's end; Dispose is idempotent.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/menus/pickup/CardPickupMode.h"

namespace Orrin::Game::Quillon::Battle {

class CardPickupState {
public:
    // The picked card and its cell's world position and local scale, where the new battle card
    // starts from.
    struct PickedCard {
        int CardId = 0;
        engine::Vector3 Position;
        engine::Vector3 Scale;
        bool operator==(const PickedCard&) const = default;
    };

    CardPickupState() = default;

    // The ids offered by the last Show, in display order; empty before the first.
    const std::vector<int>& OfferedCardIds() const { return offeredCardIds_; }
    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody. The popup writes Hide after a pick.
    engine::ReactiveProperty<CardPickupMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<CardPickupMode>& Mode() const { return mode_; }
    const engine::Subject<PickedCard>& Picked() const { return picked_; }

    // Stores the ids, then Mode = Show. While the popup is open the new ids are stored but nobody
    // hears of them.
    void Show(std::vector<int> ids);
    // Picked emits (OfferedCardIds[index], position, scale). An index outside the offer is logged
    // and nothing is emitted.
    void Pick(int index, engine::Vector3 position, engine::Vector3 scale);

    // Completes Mode and Picked once; later calls do nothing. After it Pick emits nothing.
    void Dispose();

private:
    std::vector<int> offeredCardIds_;
    engine::ReactiveProperty<CardPickupMode> mode_{CardPickupMode::Hide};
    engine::Subject<PickedCard> picked_;
};

} // namespace Orrin::Game::Quillon::Battle

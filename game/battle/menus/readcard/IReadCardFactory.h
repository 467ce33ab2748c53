#pragma once
// Makes the display-only card cells of the deck card list. The list's presenter holds this interface
// (resolved from the list's window scope), so its tests can give it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/menus/readcard/ReadCardInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class ReadCardState;
class ReadCardView;

class IReadCardFactory {
public:
    // The cell's state, shared with its child scope and the list that sorts it, and its view (View
    // reads null once the list has destroyed the cell).
    struct Created {
        std::shared_ptr<ReadCardState> State;
        engine::Ref<ReadCardView> View;
    };

    virtual ~IReadCardFactory() = default;
    // Instantiates the cell asset (loaded once, by the first call), opens the cell's child scope
    // (ended with the view; its presenter places the cell under param.Parent() and asks for the
    // face) and answers the pair. Faults with engine::Error when the asset cannot load;
    // OperationCanceled through `ct`.
    virtual engine::Task<Created> Create(ReadCardInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Makes selectable card cells. The card pickup popup and the carry-over window hold this interface
// (resolved from the battle scope), so their tests can give it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/menus/selectcard/SelectCardInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class SelectCardState;
class SelectCardView;

class ISelectCardFactory {
public:
    // The cell's state, shared with its child scope and the window that drives the cell, and its
    // view, which the window reads for the cell's place (View reads null once the cell is destroyed).
    struct Created {
        std::shared_ptr<SelectCardState> State;
        engine::Ref<SelectCardView> View;
    };

    virtual ~ISelectCardFactory() = default;
    // Instantiates the cell asset (one load shared by every call; a failed load is tried again by the
    // next call), opens the cell's child scope (ended with the view; its presenter places the cell
    // under param.Parent() and asks for the face) and answers the pair. Faults with engine::Error
    // when the param has no card or the asset cannot load; OperationCanceled through `ct`.
    virtual engine::Task<Created> Create(SelectCardInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Makes the merge card cells of the merge card list. The list's presenter holds this interface
// (registered in the list's window scope), so its tests can give it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/menus/mergecard/MergeCardInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardState;
class MergeCardView;

class IMergeCardFactory {
public:
    // The cell's state, shared with its child scope and the list that drives it, and its view, which
    // a merge may destroy (View then reads null and the state is disposed).
    struct Created {
        std::shared_ptr<MergeCardState> State;
        engine::Ref<MergeCardView> View;
    };

    virtual ~IMergeCardFactory() = default;
    // Instantiates the cell asset (loaded once, by the first call, and kept), opens the cell's child
    // scope (ended with the view; its presenter places the cell under param.Parent() and asks for
    // the face) and answers the pair. Faults with engine::Error when the asset cannot load;
    // OperationCanceled through `ct`.
    virtual engine::Task<Created> Create(MergeCardInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Makes the rows of the level-up menu. The menu's presenter holds this interface (resolved from the
// battle scope) and creates its three rows once, at the menu's first opening, so its tests can give
// it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/menus/levelup/LevelUpMenuItemInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuItemState;
class LevelUpMenuItemView;

class ILevelUpMenuItemFactory {
public:
    // The row's state, shared with its child scope, and its view, which the menu keeps to refresh
    // the row's text (View reads null once the row is destroyed).
    struct Created {
        std::shared_ptr<LevelUpMenuItemState> State;
        engine::Ref<LevelUpMenuItemView> View;
    };

    virtual ~ILevelUpMenuItemFactory() = default;
    // Instantiates the row asset (loaded once, by the first call), opens the row's child scope
    // (ended with the view; its presenter places the row under param.Parent()) and answers the
    // pair. Faults with engine::Error when the asset cannot load; OperationCanceled through `ct`.
    virtual engine::Task<Created> Create(LevelUpMenuItemInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

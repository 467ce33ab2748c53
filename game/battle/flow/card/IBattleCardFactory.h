#pragma once
// Makes battle cards. The battle flow holds this interface (resolved from the battle scope), so its
// tests can give it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/battle/flow/card/BattleCardInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class BattleCardState;

class IBattleCardFactory {
public:
    virtual ~IBattleCardFactory() = default;
    // Instantiates the card's template, opens its child scope (ended with the view, which the
    // presenter places under the deck locator) and answers the card's state, shared with that scope.
    // Faults with engine::Error when the template cannot load or the param has no card;
    // OperationCanceled through `ct`.
    virtual engine::Task<std::shared_ptr<BattleCardState>>
    Create(std::shared_ptr<const BattleCardInitParam> param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

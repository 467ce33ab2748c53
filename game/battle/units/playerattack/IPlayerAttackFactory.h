#pragma once
// Makes the attacks that cards throw. The battle flow holds this interface (resolved from the battle
// scope), so its tests can give it a recording fake. Each address's asset is loaded once.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/units/playerattack/PlayerAttackInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackState;
class PlayerAttackView;

class IPlayerAttackFactory {
public:
    // The attack's state, shared with its child scope, and its view, which destroys itself when its
    // motion ends (View then reads null); the caller ties what it adds to the attack to that view.
    struct Created {
        std::shared_ptr<PlayerAttackState> State;
        engine::Ref<PlayerAttackView> View;
    };

    virtual ~IPlayerAttackFactory() = default;
    // Instantiates the asset at param.AssetAddress() under param.Parent() and opens its child scope
    // (ended with the view). Faults with engine::Error when the asset cannot load; OperationCanceled
    // through `ct`.
    virtual engine::Task<Created> Create(PlayerAttackInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Makes the attacks that enemies land on the player. The battle flow holds this interface (resolved
// from the battle scope), so its tests can give it a recording fake. Each address's asset is loaded
// once; a load that failed is tried again by the next attack.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/units/enemyattack/EnemyAttackInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyAttackState;
class EnemyAttackView;

class IEnemyAttackFactory {
public:
    // The attack's state, shared with its child scope, and its view, which destroys itself at its
    // first hit (View then reads null).
    struct Created {
        std::shared_ptr<EnemyAttackState> State;
        engine::Ref<EnemyAttackView> View;
    };

    virtual ~IEnemyAttackFactory() = default;
    // Instantiates the asset at param.AssetAddress(), opens its child scope (ended with the view; its
    // presenter places it under param.Parent()). Faults with engine::Error when the asset cannot
    // load; with OperationCanceled when `ct` fires before the attack is made (a shared load runs on
    // for the others) or once the factory has ended.
    virtual engine::Task<Created> Create(EnemyAttackInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

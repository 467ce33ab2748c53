#pragma once
// Makes the enemies of a wave. The battle flow holds this interface (resolved from the battle scope),
// so its tests can give it a recording fake. Each asset label's asset is loaded once.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/battle/units/enemy/EnemyInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyState;

class IEnemyFactory {
public:
    virtual ~IEnemyFactory() = default;
    // Instantiates the asset at param.AssetLabel(), opens the enemy's child scope (ended with the
    // view; its presenter places the enemy under param.Parent()) and answers the enemy's state; the
    // view is not handed out. Faults with engine::Error when the asset cannot load or the enemy's
    // master row is missing; OperationCanceled through `ct` while the load is its own.
    virtual engine::Task<std::shared_ptr<EnemyState>> Create(EnemyInitParam param,
                                                             engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

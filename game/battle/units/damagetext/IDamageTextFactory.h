#pragma once
// Makes the damage numbers of counted hits. The player attack's presenter holds this interface
// (resolved from the battle scope) and starts each Create without awaiting it.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/battle/units/damagetext/DamageTextInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class IDamageTextFactory {
public:
    virtual ~IDamageTextFactory() = default;
    // Instantiates the number's asset under the main canvas's damage-text layer and opens its child
    // scope (ended with the view); nothing is handed out, and the number's animation removes it. The
    // asset is loaded once, by the first Create, and kept. Faults with engine::Error when the asset
    // cannot load; OperationCanceled through `ct`, which ends this caller's wait only.
    virtual engine::Task<void> Create(DamageTextInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

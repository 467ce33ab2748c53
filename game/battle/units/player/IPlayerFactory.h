#pragma once
// Makes the player character. The battle flow holds this interface (resolved from the battle scope)
// and calls it once at start-up, so its tests can give it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/battle/units/player/PlayerInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerState;

class IPlayerFactory {
public:
    virtual ~IPlayerFactory() = default;
    // Instantiates the player's view under param.Parent(), opens its child scope (ended with the
    // view) and answers the player's state; the view is not handed out. Faults with engine::Error
    // when the view asset cannot load; OperationCanceled through `ct`.
    virtual engine::Task<std::shared_ptr<PlayerState>> Create(PlayerInitParam param,
                                                              engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Makes the hit effects of counted hits. The player attack's presenter holds this interface (resolved
// from the battle scope) and starts each Create without awaiting it. Each address's asset is loaded
// once, within the call that first needs it.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/battle/units/hiteffect/HitEffectInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class HitEffectState;
class HitEffectView;

class IHitEffectFactory {
public:
    // The effect's state, shared with its child scope, and its view, which destroys itself when its
    // particles stop (View then reads null).
    struct Created {
        std::shared_ptr<HitEffectState> State;
        engine::Ref<HitEffectView> View;
    };

    virtual ~IHitEffectFactory() = default;
    // Instantiates the asset at param.AssetAddress() and opens its child scope (ended with the view);
    // the task is complete when Create returns and `ct` is not used. Faults with engine::Error when
    // the asset cannot load.
    virtual engine::Task<Created> Create(HitEffectInitParam param, engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

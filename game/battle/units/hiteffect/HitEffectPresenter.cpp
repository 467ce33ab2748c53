/*
 * Places a hit effect once, in the constructor, and afterwards only waits for Dispose. A parent
 * that is gone costs a warning, not the effect: the position is still applied.
 */
#include "game/battle/units/hiteffect/HitEffectPresenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/hiteffect/HitEffectInitParam.h"
#include "game/battle/units/hiteffect/HitEffectState.h"
#include "game/battle/units/hiteffect/HitEffectView.h"
#include "game/ui/TransformUtil.h"

namespace Orrin::Game::Quillon::Battle {

HitEffectPresenter::HitEffectPresenter(HitEffectView& view, HitEffectState& state,
                                       const HitEffectInitParam& param)
    : view_(view), state_(state), param_(param) {
    engine::Transform& transform = view_.GetTransform();
    if (engine::Transform* parent = param_.Parent()) {
        transform.SetParent(parent, false);
    } else {
        engine::Log::Warning("hit effect '" + param_.AssetAddress() +
                             "': its parent is gone; it shows where it was made");
    }
    // Follows the parenting, which could otherwise move the effect off the hit point, and precedes
    // the z reset, because it writes z too. A hit at z 5 under an unscaled, unrotated parent at z
    // 2 gets local z 3, then 0.
    transform.SetPosition(param_.WorldPosition());
    // The hit point's z is the attack's; the effect lies in its parent's plane.
    TransformUtil::SetLocalZ(transform, 0.0f);
}

void HitEffectPresenter::Dispose() {
    cancellation_.Cancel();
    cancellation_.Dispose();
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

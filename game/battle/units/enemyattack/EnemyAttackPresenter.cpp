/*
 * Joins an attack's view to its damage. Construction does all the wiring, first the placement and
 * then the hit callback, after which each reported hit goes straight to the damageable.
 */
#include "game/battle/units/enemyattack/EnemyAttackPresenter.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/enemyattack/EnemyAttackInitParam.h"
#include "game/battle/units/enemyattack/EnemyAttackState.h"
#include "game/battle/units/enemyattack/EnemyAttackView.h"
#include "game/battle/units/hit/IDamageable.h"

namespace Orrin::Game::Quillon::Battle {

EnemyAttackPresenter::EnemyAttackPresenter(EnemyAttackView& view, EnemyAttackState& state,
                                           const EnemyAttackInitParam& param)
    : view_(view), state_(state), param_(param) {
    // The parent may have been destroyed while the asset was loading. The attack then stays
    // unparented but still gets its hit callback.
    if (engine::Transform* parent = param_.Parent()) {
        view_.GetTransform().SetParent(parent, false);
    } else {
        engine::Log::Warning("enemy attack '" + param_.AssetAddress() +
                             "': the player locator is gone; the attack stays where it was made");
    }
    view_.Setup([this](IDamageable& damageable, engine::Vector3 hitPoint, engine::Vector3 targetPosition) {
        OnHit(damageable, hitPoint, targetPosition);
    });
}

void EnemyAttackPresenter::OnHit(IDamageable& damageable, engine::Vector3, engine::Vector3) {
    // The amount comes from the state, which the factory fills from the init parameters: an attack
    // made with damage 12 passes on the state's 12.
    damageable.TakeDamage(state_.Damage());
}

void EnemyAttackPresenter::Dispose() {
    cancellation_.Cancel();
    cancellation_.Dispose();
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// One thrown attack's model: whether its collider is on, where it flies, the damage of each counted
// hit and the hit registry that decides which reported contacts count. Made by the attack factory,
// shared by the attack's child scope and the battle flow (which sets the target); the presenter
// disposes it when the attack's view goes.
#include <set>

#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackState {
public:
    PlayerAttackState(float damage, Battle::AttackType attackType);

    // Both notify a new subscriber of the current value at once, then of each change.
    engine::ReactiveProperty<bool>& CollisionEnabled() { return collisionEnabled_; }
    engine::ReactiveProperty<engine::Vector3>& TargetPosition() { return targetPosition_; }
    float Damage() const { return damage_; }
    Battle::AttackType AttackType() const { return attackType_; }

    // The battle sets the enemy's world position right after the throw and whenever it moves; the
    // view keeps only the first of these as the attack's target.
    void SetTargetPosition(engine::Vector3 position);
    // Whether a contact with `damageableId` counts. Range: each damageable once until ResetHits.
    // Single: only the first damageable, once, until ResetHits.
    bool TryRegisterHit(int damageableId);
    void ResetHits();
    // Completes both properties; idempotent. Writes after it notify nobody.
    void Dispose();

private:
    engine::ReactiveProperty<bool> collisionEnabled_{false};
    engine::ReactiveProperty<engine::Vector3> targetPosition_{engine::Vector3{0.0f, 0.0f, 0.0f}};
    float damage_;
    Battle::AttackType attackType_;
    std::set<int> _hitIds;
};

} // namespace Orrin::Game::Quillon::Battle

/*
 * Holds an attack's observable collider switch and target, and filters repeated contacts through a
 * set of ids.
 */
#include "game/battle/units/playerattack/PlayerAttackState.h"

namespace Orrin::Game::Quillon::Battle {

PlayerAttackState::PlayerAttackState(float damage, Battle::AttackType attackType)
    : damage_(damage), attackType_(attackType) {}

void PlayerAttackState::SetTargetPosition(engine::Vector3 position) {
    targetPosition_.SetValue(position);
}

// For contacts 7, 7, 9, Range answers true, false, true; any other type answers true, false,
// false. ResetHits starts the sequence afresh.
bool PlayerAttackState::TryRegisterHit(int damageableId) {
    if (attackType_ == Battle::AttackType::Range) {
        return _hitIds.insert(damageableId).second;
    }
    if (!_hitIds.empty()) {
        return false;
    }
    _hitIds.insert(damageableId);
    return true;
}

void PlayerAttackState::ResetHits() {
    _hitIds.clear();
}

void PlayerAttackState::Dispose() {
    collisionEnabled_.Dispose();
    targetPosition_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

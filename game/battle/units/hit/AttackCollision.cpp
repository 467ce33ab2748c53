/*
 * Turns trigger overlaps into hit reports for the attack's owner. A report needs both an enabled
 * collider and a stored callback.
 */
#include "game/battle/units/hit/AttackCollision.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Orrin::Game::Quillon::Battle {

void AttackCollision::Setup(HitCallback onHit) {
    // An empty function is stored as null, so OnTriggerStay has only the pointer to test before it
    // calls.
    onHit_ = onHit ? std::make_shared<const HitCallback>(std::move(onHit)) : nullptr;
}

engine::Collider2D* AttackCollision::Collider() const {
    if (engine::Collider2D* set = collider_.Get()) {
        return set;
    }
    return GetComponent<engine::Collider2D>();
}

void AttackCollision::SetColliderEnable(bool enable) {
    if (engine::Collider2D* collider = Collider()) {
        collider->SetEnabled(enable);
    }
}

void AttackCollision::OnTriggerStay(engine::Component& other) {
    auto* damageable = other.GetComponent<IDamageable>();
    if (!damageable || !onHit_) {
        return;
    }
    const engine::Vector3 ownPosition = GetTransform().Position();
    const engine::Vector3 targetPosition = other.GetTransform().Position();
    // Per axis this is the average: an attack at x 40 touching a target at x 100 gives a hit point
    // at x 70.
    const engine::Vector3 hitPoint = (targetPosition + ownPosition) * 0.5f;
    // Kept alive through the call even if the callback replaces itself.
    const std::shared_ptr<const HitCallback> onHit = onHit_;
    (*onHit)(*damageable, hitPoint, targetPosition);
}

} // namespace Orrin::Game::Quillon::Battle

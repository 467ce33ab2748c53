/*
 * Puts the transform on the target at each tick and lets one pending flag decide whether the
 * collider may still come on.
 */
#include "game/battle/units/motion/DirectAttackMotion.h"

#include <utility>

namespace Orrin::Game::Quillon::Battle {

DirectAttackMotion::DirectAttackMotion(engine::Transform& moved, Battle::AttackType attackType,
                                       EventCallback onEvent, engine::CancellationToken ct,
                                       const AttackMotionSettings& settings, BattleClock& clock)
    : AttackMotion(moved, attackType, std::move(onEvent), std::move(ct), settings, clock),
      collisionDelay_(settings.DirectCollisionDelay) {}

void DirectAttackMotion::OnStart() {}

bool DirectAttackMotion::UpdateMotion() {
    Moved()->SetPosition(TargetPosition());
    if (collisionPending_) {
        // With a delay of 0.01 and frames of 0.004, the collider comes on at the third tick.
        collisionDelay_ -= DeltaTime();
        // A delay of 0 or less switches on at the first tick.
        if (collisionDelay_ <= 0.0f) {
            collisionPending_ = false;
            RaiseEvent(AttackMotionEvent::CollisionOn);
        }
    }
    // Never finishes by itself; the base's lifetime ends it.
    return false;
}

void DirectAttackMotion::OnHit() {
    // A contact reported before the delay has passed also cancels the pending switch-on.
    collisionPending_ = false;
    RaiseEvent(AttackMotionEvent::CollisionOff);
}

void DirectAttackMotion::OnTargetSet(engine::Vector3 /*target*/) {}

} // namespace Orrin::Game::Quillon::Battle

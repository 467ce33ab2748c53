/*
 * Solves the launch velocity once, when the target is set, and then places the transform from the
 * elapsed time at each tick. SetTarget has to come before the first Tick, because the elapsed time
 * is not reset by it. The flight does not stop at the aim point; the lifetime ends it.
 */
#include "game/battle/units/motion/ParabolaAttackMotion.h"

#include <utility>

namespace Orrin::Game::Quillon::Battle {

ParabolaAttackMotion::ParabolaAttackMotion(engine::Transform& moved, Battle::AttackType attackType,
                                           EventCallback onEvent, engine::CancellationToken ct,
                                           const AttackMotionSettings& settings, BattleClock& clock)
    : AttackMotion(moved, attackType, std::move(onEvent), std::move(ct), settings, clock),
      start_(StartPosition()), aim_(StartPosition()) {}

void ParabolaAttackMotion::OnStart() {
    RaiseEvent(AttackMotionEvent::CollisionOn);
}

void ParabolaAttackMotion::OnTargetSet(engine::Vector3 target) {
    // The throw starts from where the transform is now, which may differ from its position at
    // construction.
    if (const engine::Transform* moved = Moved()) {
        start_ = moved->Position();
    }
    engine::Vector3 shifted = TargetPosition();
    shifted.x -= Settings().ParabolaTargetShiftX;
    SetTargetPosition(shifted);
    aim_ = {shifted.x, target.y, start_.z};
    const float flightTime = Settings().ParabolaFlightTime;
    if (flightTime > 0.0f) {
        // Chosen so that start + v t - g t^2 / 2 is the aim point at t = flightTime.
        const float lift = Settings().ParabolaGravity * flightTime * flightTime * 0.5f;
        // From (0, 0) to a target at (3, 1) with the defaults: aim x is 2.85, lift 7.3575,
        // velocity (2.85, 8.3575); after 1 second y is 8.3575 - 7.3575 = 1.
        velocity_ = {(aim_.x - start_.x) / flightTime, (aim_.y - start_.y + lift) / flightTime, 0.0f};
    } else {
        velocity_ = engine::Vector3::Zero();
    }
}

bool ParabolaAttackMotion::UpdateMotion() {
    elapsed_ += DeltaTime();
    engine::Transform& moved = *Moved();
    if (Settings().ParabolaFlightTime <= 0.0f) {
        moved.SetPosition(aim_);
        return false;
    }
    const float t = elapsed_;
    const float fall = -Settings().ParabolaGravity * t * t * 0.5f;
    // Computed from the start rather than added up per frame, so the frame rate does not bend the
    // arc.
    moved.SetPosition({start_.x + velocity_.x * t, start_.y + velocity_.y * t + fall, start_.z});
    return false;
}

void ParabolaAttackMotion::OnHit() {
    ShortenLifetimeOnSingleHit();
}

} // namespace Orrin::Game::Quillon::Battle

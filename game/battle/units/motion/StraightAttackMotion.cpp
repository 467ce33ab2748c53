/*
 * Moves the transform along the fixed throw direction at each tick and turns it to match. The
 * target sets the direction but is no stopping point: the attack flies past it until the lifetime
 * runs out.
 */
#include "game/battle/units/motion/StraightAttackMotion.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace Orrin::Game::Quillon::Battle {

StraightAttackMotion::StraightAttackMotion(engine::Transform& moved, Battle::AttackType attackType,
                                           EventCallback onEvent, engine::CancellationToken ct,
                                           const AttackMotionSettings& settings, BattleClock& clock)
    : AttackMotion(moved, attackType, std::move(onEvent), std::move(ct), settings, clock) {}

void StraightAttackMotion::OnStart() {
    RaiseEvent(AttackMotionEvent::CollisionOn);
}

bool StraightAttackMotion::UpdateMotion() {
    engine::Transform& moved = *Moved();
    const engine::Vector3 position = moved.Position();
    // Caps one frame's move at StraightLookAhead, which the defaults reach only with a 2 second
    // frame. A zero direction makes this the current position, so nothing moves.
    const engine::Vector3 lookAhead = position + Direction() * Settings().StraightLookAhead;
    moved.SetPosition(
        engine::Vector3::MoveTowards(position, lookAhead, Settings().StraightSpeed * DeltaTime()));
    // The asset is drawn pointing up: turn its up axis along the flight.
    const float degrees = engine::Mathf::Atan2(Direction().y, Direction().x) * engine::Mathf::Rad2Deg;
    // Flight to the right gives 0 - 90 = -90 degrees; straight up gives 0.
    moved.SetEulerAngles({0.0f, 0.0f, degrees - 90.0f});
    return false;
}

void StraightAttackMotion::OnHit() {
    ShortenLifetimeOnSingleHit();
}

void StraightAttackMotion::OnTargetSet(engine::Vector3 /*target*/) {}

} // namespace Orrin::Game::Quillon::Battle

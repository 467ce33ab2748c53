#include "game/battle/units/motion/AttackMotion.h"

#include <utility>

namespace Orrin::Game::Quillon::Battle {

namespace {
// Closer than this, a target has no direction from the start.
constexpr float DirectionEpsilon = 0.00001f;
} // namespace

AttackMotion::AttackMotion(engine::Transform& moved, Battle::AttackType attackType, EventCallback onEvent,
                           engine::CancellationToken ct, const AttackMotionSettings& settings,
                           BattleClock& clock)
    : moved_(moved), startPosition_(moved.Position()), lifetime_(settings.Lifetime), attackType_(attackType),
      onEvent_(std::move(onEvent)), ct_(std::move(ct)), settings_(settings), clock_(&clock) {}

bool AttackMotion::Tick() {
    if (!started_) {
        started_ = true;
        OnStart();
    }
    lifetime_ -= DeltaTime();
    if (lifetime_ <= 0.0f || !moved_) {
        return true;
    }
    return UpdateMotion();
}

void AttackMotion::SetTarget(engine::Vector3 target) {
    targetPosition_ = target;
    const engine::Vector3 toTarget = target - startPosition_;
    const float distance = toTarget.Magnitude();
    // A NaN distance fails the test too, so a broken target never turns into a NaN direction.
    direction_ = distance > DirectionEpsilon ? toTarget / distance : engine::Vector3::Zero();
    OnTargetSet(target);
}

void AttackMotion::RaiseEvent(AttackMotionEvent motionEvent) const {
    if (onEvent_) {
        onEvent_(motionEvent);
    }
}

void AttackMotion::ShortenLifetimeOnSingleHit() {
    if (attackType_ == Battle::AttackType::Single && lifetime_ > settings_.SingleHitLinger) {
        lifetime_ = settings_.SingleHitLinger;
    }
}

} // namespace Orrin::Game::Quillon::Battle

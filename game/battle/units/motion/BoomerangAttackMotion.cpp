/*
 * Flies the attack from a timer started in the constructor, not from Tick. The timer's progress
 * callback places the transform through Step, and its completion callback sets a flag that
 * UpdateMotion hands to Tick. After a cancellation the flag stays unset, so the base's lifetime
 * ends the motion.
 */
#include "game/battle/units/motion/BoomerangAttackMotion.h"

#include <utility>

#include "game/time/CountdownTimer.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
constexpr float DirectionEpsilon = 0.00001f;
} // namespace

BoomerangAttackMotion::BoomerangAttackMotion(engine::Transform& moved, Battle::AttackType attackType,
                                             EventCallback onEvent, engine::CancellationToken ct,
                                             const AttackMotionSettings& settings, BattleClock& clock)
    : AttackMotion(moved, attackType, std::move(onEvent), ct, settings, clock),
      self_(std::make_shared<BoomerangAttackMotion*>(this)) {
    // The base got a copy of the token because the timer takes the original here. The callbacks
    // hold a weak pointer, so once the motion is gone they do nothing.
    std::weak_ptr<BoomerangAttackMotion*> self = self_;
    BattleClock* timerClock = &clock;
    Game::CountdownTimer::StartNew(
        settings.BoomerangDuration, std::move(ct),
        [self](float progress) {
            if (auto alive = self.lock()) {
                (*alive)->Step(progress);
            }
        },
        [self] {
            if (auto alive = self.lock()) {
                (*alive)->finished_ = true;
            }
        },
        [timerClock] { return timerClock->DeltaTime(); });
}

BoomerangAttackMotion::~BoomerangAttackMotion() = default;

void BoomerangAttackMotion::Step(float progress) {
    // Folds progress into out and back: 0.25 gives 0.5, halfway out; 0.75 gives 1.5, folded to
    // 0.5, halfway home.
    float s = progress * 2.0f;
    if (s > 1.0f) {
        if (!returned_) {
            returned_ = true;
            RaiseEvent(AttackMotionEvent::HitReset);
        }
        s = 1.0f - (s - 1.0f);
    }
    engine::Transform* moved = Moved();
    if (!moved) {
        return;
    }
    // Read anew at each step, because the timer is started before SetTarget can be called.
    const engine::Vector3 start = StartPosition();
    const engine::Vector3 target = TargetPosition();
    const engine::Vector3 toTarget = target - start;
    const float distance = toTarget.Magnitude();
    const engine::Vector3 direction =
        distance > DirectionEpsilon ? toTarget / distance : engine::Vector3::Zero();
    const engine::Vector3 farPoint = target + direction * Settings().BoomerangReach;
    moved->SetPosition(start + (farPoint - start) * s);
}

void BoomerangAttackMotion::OnStart() {
    RaiseEvent(AttackMotionEvent::CollisionOn);
}

bool BoomerangAttackMotion::UpdateMotion() {
    return finished_;
}

void BoomerangAttackMotion::OnHit() {}

void BoomerangAttackMotion::OnTargetSet(engine::Vector3 /*target*/) {}

} // namespace Orrin::Game::Quillon::Battle

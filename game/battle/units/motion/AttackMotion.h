#pragma once
// Moves one thrown player attack frame by frame on the unit clock, decides when the attack's
// collider is on, tells when the attack is over and reacts to its hits. The attack's view owns its
// motion: it calls SetTarget, then Tick once a frame (true: the attack is over, destroy the view)
// and OnHit after every contact report, counted or not. The motion talks back only through
// AttackMotionEvents. While the clock is paused nothing moves and no lifetime runs down; the first
// Tick still calls OnStart. Positions are world positions. A moved transform that is destroyed
// ends the motion at the next Tick.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/clock/BattleClock.h"
#include "game/battle/units/motion/AttackMotionEvent.h"
#include "game/battle/units/motion/AttackMotionSettings.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

class AttackMotion {
public:
    using EventCallback = std::function<void(AttackMotionEvent)>;

    AttackMotion(const AttackMotion&) = delete;
    AttackMotion& operator=(const AttackMotion&) = delete;
    virtual ~AttackMotion() = default;

    // One frame: the first call starts the motion; the lifetime runs down by the clock's delta; true
    // once it has run out (without moving) or the motion has finished.
    bool Tick();
    // Aims at a world position; the direction is the unit vector from the start to it, or zero
    // when the two are within 1e-5 of each other.
    void SetTarget(engine::Vector3 target);
    // Called after each contact report of the attack's collider.
    virtual void OnHit() = 0;
    // Calls the event callback when one is set.
    void RaiseEvent(AttackMotionEvent motionEvent) const;

    float Lifetime() const { return lifetime_; }
    bool IsStarted() const { return started_; }
    Battle::AttackType AttackType() const { return attackType_; }
    engine::Vector3 StartPosition() const { return startPosition_; }
    engine::Vector3 TargetPosition() const { return targetPosition_; }
    engine::Vector3 Direction() const { return direction_; }
    const AttackMotionSettings& Settings() const { return settings_; }

protected:
    // Takes the start from the transform's world position now. `clock` is the unit clock unless a
    // test gives its own; it must outlive the motion.
    AttackMotion(engine::Transform& moved, Battle::AttackType attackType, EventCallback onEvent,
                 engine::CancellationToken ct, const AttackMotionSettings& settings, BattleClock& clock);

    virtual void OnStart() = 0;
    // One frame's move; true when the motion has finished.
    virtual bool UpdateMotion() = 0;
    virtual void OnTargetSet(engine::Vector3 target) = 0;

    // This frame's delta of the motion's clock.
    float DeltaTime() const { return clock_->DeltaTime(); }
    BattleClock& Clock() const { return *clock_; }
    // The moved transform, or null once it is destroyed.
    engine::Transform* Moved() const { return moved_.Get(); }
    const engine::CancellationToken& Cancellation() const { return ct_; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    // The stored target, which a motion may shift (the parabola aims a little to the left).
    void SetTargetPosition(engine::Vector3 target) { targetPosition_ = target; }
    // Straight and parabola: a Single attack that hit lingers only SingleHitLinger more.
    void ShortenLifetimeOnSingleHit();

private:
    engine::Ref<engine::Transform> moved_;
    engine::Vector3 startPosition_;
    engine::Vector3 targetPosition_;
    engine::Vector3 direction_;
    float lifetime_;
    Battle::AttackType attackType_;
    EventCallback onEvent_;
    bool started_ = false;
    engine::CancellationToken ct_;
    AttackMotionSettings settings_;
    BattleClock* clock_;
};

} // namespace Orrin::Game::Quillon::Battle

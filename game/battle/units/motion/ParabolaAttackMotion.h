#pragma once
// Thrown in an arc that passes ParabolaTargetShiftX left of the target, level with it, exactly
// ParabolaFlightTime after its first tick whatever the distance, then falls on along the same
// parabola until its lifetime ends. Collider on at the first tick; a Single hit lingers as a
// straight one does. A flight time of 0 or less puts it on the aim point at once and keeps it there.
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/AttackMotion.h"

namespace Orrin::Game::Quillon::Battle {

class ParabolaAttackMotion final : public AttackMotion {
public:
    ParabolaAttackMotion(engine::Transform& moved, Battle::AttackType attackType, EventCallback onEvent,
                         engine::CancellationToken ct, const AttackMotionSettings& settings = {},
                         BattleClock& clock = BattleClocks::UnitClock());

    void OnHit() override;

    engine::Vector3 Velocity() const { return velocity_; }
    float Elapsed() const { return elapsed_; }
    // The pull at the default settings; Settings().ParabolaGravity is the one in use.
    static constexpr engine::Vector3 Gravity{0.0f, -14.715f, 0.0f};

protected:
    void OnStart() override;
    bool UpdateMotion() override;
    void OnTargetSet(engine::Vector3 target) override;

private:
    engine::Vector3 start_;
    engine::Vector3 aim_; // the point it passes after the flight time
    engine::Vector3 velocity_;
    float elapsed_ = 0.0f;
};

} // namespace Orrin::Game::Quillon::Battle

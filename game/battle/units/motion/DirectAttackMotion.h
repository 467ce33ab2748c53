#pragma once
// Jumps onto the target at its first tick and stays there until its lifetime ends. Its collider comes
// on once DirectCollisionDelay of clock time has passed (at the first tick when that frame is as
// long) and goes off at the first contact, for good.
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/AttackMotion.h"

namespace Orrin::Game::Quillon::Battle {

class DirectAttackMotion final : public AttackMotion {
public:
    DirectAttackMotion(engine::Transform& moved, Battle::AttackType attackType, EventCallback onEvent,
                       engine::CancellationToken ct, const AttackMotionSettings& settings = {},
                       BattleClock& clock = BattleClocks::UnitClock());

    void OnHit() override;

    float CollisionDelay() const { return collisionDelay_; }

protected:
    void OnStart() override;
    bool UpdateMotion() override;
    void OnTargetSet(engine::Vector3 target) override;

private:
    float collisionDelay_;
    bool collisionPending_ = true; // the collider has not come on yet
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Flies at StraightSpeed along the throw's direction and turns the asset's up axis along it; stands
// still (turned by -90 degrees) when the direction is zero. Collider on at the first tick. A Single
// attack that hits lingers SingleHitLinger more; a Range one flies on for its whole lifetime.
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/AttackMotion.h"

namespace Orrin::Game::Quillon::Battle {

class StraightAttackMotion final : public AttackMotion {
public:
    StraightAttackMotion(engine::Transform& moved, Battle::AttackType attackType, EventCallback onEvent,
                         engine::CancellationToken ct, const AttackMotionSettings& settings = {},
                         BattleClock& clock = BattleClocks::UnitClock());

    void OnHit() override;

protected:
    void OnStart() override;
    bool UpdateMotion() override;
    void OnTargetSet(engine::Vector3 target) override;
};

} // namespace Orrin::Game::Quillon::Battle

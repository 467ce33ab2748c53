#pragma once
// Flies out from its start to BoomerangReach past the target in the first half of its timer, turns
// there (emptying the hit registry once), and comes back to its start in the second half; over at
// the first tick after the timer completed. The timer runs on the motion's clock from construction,
// independent of Tick, and stops without completing when the cancellation fires. A duration of 0 or
// less completes the whole flight at the timer's first step.
#include <memory>

#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/AttackMotion.h"

namespace Orrin::Game::Quillon::Battle {

class BoomerangAttackMotion final : public AttackMotion {
public:
    BoomerangAttackMotion(engine::Transform& moved, Battle::AttackType attackType, EventCallback onEvent,
                          engine::CancellationToken ct, const AttackMotionSettings& settings = {},
                          BattleClock& clock = BattleClocks::UnitClock());
    ~BoomerangAttackMotion() override;

    void OnHit() override;

    bool IsFinished() const { return finished_; }
    bool HasReturned() const { return returned_; }

protected:
    void OnStart() override;
    bool UpdateMotion() override;
    void OnTargetSet(engine::Vector3 target) override;

private:
    void Step(float progress);

    bool finished_ = false;
    bool returned_ = false;
    // Shared with the timer's callbacks, which may outlive the motion: null once it is gone.
    std::shared_ptr<BoomerangAttackMotion*> self_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Makes the motion a card's MoveType selects, for the attack's view to own. A MoveType outside the
// table is logged and flies straight.
#include <memory>

#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/AttackMotion.h"

namespace Orrin::Game::Quillon::Battle {

std::unique_ptr<AttackMotion>
CreateAttackMotion(Battle::MoveType moveType, engine::Transform& moved, Battle::AttackType attackType,
                   AttackMotion::EventCallback onEvent, engine::CancellationToken ct,
                   const AttackMotionSettings& settings = {}, BattleClock& clock = BattleClocks::UnitClock());

} // namespace Orrin::Game::Quillon::Battle

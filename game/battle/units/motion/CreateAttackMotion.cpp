/*
 * Picks the concrete motion for a move type and passes the same arguments to whichever class it
 * makes, so the caller works through the base class alone. The result is never null. A boomerang's
 * flight time counts from this call, since its constructor starts the timer; the other three
 * advance only in Tick.
 */
#include "game/battle/units/motion/CreateAttackMotion.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "game/battle/units/motion/BoomerangAttackMotion.h"
#include "game/battle/units/motion/DirectAttackMotion.h"
#include "game/battle/units/motion/ParabolaAttackMotion.h"
#include "game/battle/units/motion/StraightAttackMotion.h"

namespace Orrin::Game::Quillon::Battle {

std::unique_ptr<AttackMotion> CreateAttackMotion(Battle::MoveType moveType, engine::Transform& moved,
                                                 Battle::AttackType attackType,
                                                 AttackMotion::EventCallback onEvent,
                                                 engine::CancellationToken ct,
                                                 const AttackMotionSettings& settings, BattleClock& clock) {
    // There is no default label, so a compiler that checks enum switches can point out a new move
    // type without a case.
    switch (moveType) {
    case Battle::MoveType::Straight:
        return std::make_unique<StraightAttackMotion>(moved, attackType, std::move(onEvent), std::move(ct),
                                                      settings, clock);
    case Battle::MoveType::Parabola:
        return std::make_unique<ParabolaAttackMotion>(moved, attackType, std::move(onEvent), std::move(ct),
                                                      settings, clock);
    case Battle::MoveType::Boomerang:
        return std::make_unique<BoomerangAttackMotion>(moved, attackType, std::move(onEvent), std::move(ct),
                                                       settings, clock);
    case Battle::MoveType::Direct:
        return std::make_unique<DirectAttackMotion>(moved, attackType, std::move(onEvent), std::move(ct),
                                                    settings, clock);
    // Not a real move type: it leaves the switch and takes the same fallback as a number that
    // matches no case.
    case Battle::MoveType::Count:
        break;
    }
    engine::Log::Error(fmt::format("CreateAttackMotion: unknown move type {}; the attack flies straight",
                                   static_cast<int>(moveType)));
    // The callback and token are still intact here, because the cases that move them return.
    return std::make_unique<StraightAttackMotion>(moved, attackType, std::move(onEvent), std::move(ct),
                                                  settings, clock);
}

} // namespace Orrin::Game::Quillon::Battle

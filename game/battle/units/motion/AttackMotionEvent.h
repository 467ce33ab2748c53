#pragma once
// What an attack's motion tells its presenter: empty the hit registry, switch the attack's collider
// off, switch it on. The numbers are fixed; the names table is indexed by value.
#include <array>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class AttackMotionEvent : std::int32_t {
    HitReset = 0,
    CollisionOff = 1,
    CollisionOn = 2,
    Count = 3,
};
inline constexpr int AttackMotionEventCount = static_cast<int>(AttackMotionEvent::Count);
inline constexpr auto AttackMotionEventNames =
    std::to_array<std::string_view>({"HitReset", "CollisionOff", "CollisionOn"});
static_assert(AttackMotionEventNames.size() == AttackMotionEventCount);

} // namespace Orrin::Game::Quillon::Battle

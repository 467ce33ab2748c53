#pragma once
// Where one enemy stands in its life: placed and idle (Appear), walking or flying to the player
// (Move), swinging at the player (Attack), defeated (Dead). EnemyState holds it; Dead is final.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class EnemyPhase : std::int32_t {
    Appear = 0,
    Move = 1,
    Attack = 2,
    Dead = 3,
    Count = 4,
};
inline constexpr auto EnemyPhaseNames = std::to_array<std::string_view>({"Appear", "Move", "Attack", "Dead"});
static_assert(EnemyPhaseNames.size() == static_cast<std::size_t>(EnemyPhase::Count));

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The battle's shared enumerations, which master rows store by number: how a card's attack hits
// (AttackType), the trajectory of its throw (MoveType) and the height band an enemy moves in
// (EnemyMovementType). The numbers are part of the master data and never change. Each carries a
// names table indexed by value and a count for range checks of stored values.
#include <array>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class AttackType : std::int32_t {
    Single = 0, // hits its first target once
    Range = 1,  // may hit every target it touches
};
inline constexpr int AttackTypeCount = 2;
inline constexpr std::array<std::string_view, AttackTypeCount> AttackTypeNames{"Single", "Range"};

enum class MoveType : std::int32_t {
    Straight = 0,
    Parabola = 1,
    Boomerang = 2,
    Direct = 3,
};
inline constexpr int MoveTypeCount = 4;
inline constexpr std::array<std::string_view, MoveTypeCount> MoveTypeNames{"Straight", "Parabola",
                                                                           "Boomerang", "Direct"};

enum class EnemyMovementType : std::int32_t {
    Ground = 0,
    Sky = 1,
};
inline constexpr int EnemyMovementTypeCount = 2;
inline constexpr std::array<std::string_view, EnemyMovementTypeCount> EnemyMovementTypeNames{"Ground", "Sky"};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The battle's shared constants and enumerations. Master rows store the first three by number: how
// a card's attack hits (AttackType), the trajectory of its throw (MoveType) and the height band an
// enemy moves in (EnemyMovementType); those numbers are part of the master data and never change.
// PlayerStatusType names the player's three upgrades; BattleSpeeds is the battle speed table that
// the saved speed index selects from (its users clamp the index). Each enumeration counts itself
// with a last Count (for range checks of stored values) and carries a names table indexed by value.
#include <array>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class AttackType : std::int32_t {
    Single = 0, // hits its first target once
    Range = 1,  // may hit every target it touches
    Count = 2,
};
inline constexpr int AttackTypeCount = static_cast<int>(AttackType::Count);
inline constexpr auto AttackTypeNames = std::to_array<std::string_view>({"Single", "Range"});
static_assert(AttackTypeNames.size() == AttackTypeCount);

enum class MoveType : std::int32_t {
    Straight = 0,
    Parabola = 1,
    Boomerang = 2,
    Direct = 3,
    Count = 4,
};
inline constexpr int MoveTypeCount = static_cast<int>(MoveType::Count);
inline constexpr auto MoveTypeNames =
    std::to_array<std::string_view>({"Straight", "Parabola", "Boomerang", "Direct"});
static_assert(MoveTypeNames.size() == MoveTypeCount);

enum class EnemyMovementType : std::int32_t {
    Ground = 0,
    Sky = 1,
    Count = 2,
};
inline constexpr int EnemyMovementTypeCount = static_cast<int>(EnemyMovementType::Count);
inline constexpr auto EnemyMovementTypeNames = std::to_array<std::string_view>({"Ground", "Sky"});
static_assert(EnemyMovementTypeNames.size() == EnemyMovementTypeCount);

enum class PlayerStatusType : std::int32_t {
    Hp = 0,        // extra maximum HP
    Deck = 1,      // deck power and deck timing
    CarryOver = 2, // cards kept at a game over
    Count = 3,
};
inline constexpr int PlayerStatusTypeCount = static_cast<int>(PlayerStatusType::Count);
inline constexpr auto PlayerStatusTypeNames = std::to_array<std::string_view>({"Hp", "Deck", "CarryOver"});
static_assert(PlayerStatusTypeNames.size() == PlayerStatusTypeCount);

inline constexpr std::array<float, 3> BattleSpeeds{1.0f, 1.25f, 1.5f};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The kinds of anchor rectangle on the main canvas, each its index into the canvas's locators: the
// card lane's piles and stops, the player, the enemies' area and bands, and the parents of attacks,
// effects and damage numbers.
#include <array>
#include <cstddef>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class LocatorType : int {
    CardDeck = 0,
    NewCard = 1,
    CardLaneStart = 2,
    CardLaneEnd = 3,
    CardActivate = 4,
    CardGraveyard = 5,
    Player = 6,
    PlayerAttack = 7,
    EnemyRoot = 8,
    EnemyStart = 9,
    EnemyEnd = 10,
    EnemyGroundTop = 11,
    EnemyGroundBottom = 12,
    EnemySkyTop = 13,
    EnemySkyBottom = 14,
    Effect = 15,
    DamageText = 16,
    Count = 17,
};

inline constexpr std::size_t LocatorTypeCount = static_cast<std::size_t>(LocatorType::Count);
inline constexpr auto LocatorTypeNames = std::to_array<std::string_view>(
    {"CardDeck", "NewCard", "CardLaneStart", "CardLaneEnd", "CardActivate", "CardGraveyard", "Player",
     "PlayerAttack", "EnemyRoot", "EnemyStart", "EnemyEnd", "EnemyGroundTop", "EnemyGroundBottom",
     "EnemySkyTop", "EnemySkyBottom", "Effect", "DamageText"});
static_assert(LocatorTypeNames.size() == LocatorTypeCount);

} // namespace Orrin::Game::Quillon::Battle

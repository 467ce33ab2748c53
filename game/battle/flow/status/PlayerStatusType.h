#pragma once
// The player's three upgrades: extra maximum HP, the deck (power and timings) and how many cards
// survive a game over. Stored by number in the level-up stream; the numbers never change.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class PlayerStatusType : std::int32_t { Hp = 0, Deck = 1, CarryOver = 2, Count = 3 };

inline constexpr std::array<std::string_view, 3> PlayerStatusTypeNames{"Hp", "Deck", "CarryOver"};
static_assert(PlayerStatusTypeNames.size() == static_cast<std::size_t>(PlayerStatusType::Count));

} // namespace Orrin::Game::Quillon::Battle

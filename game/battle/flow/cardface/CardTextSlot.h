#pragma once
// The texts of a card face, indexed into CardView's text array: the level caption, the level
// value, the damage and the selling price.
#include <array>
#include <cstddef>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class CardTextSlot { Level = 0, LevelValue = 1, Damage = 2, Price = 3, Count };
inline constexpr std::array<std::string_view, 4> CardTextSlotNames{"Level", "LevelValue", "Damage", "Price"};
static_assert(CardTextSlotNames.size() == static_cast<std::size_t>(CardTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

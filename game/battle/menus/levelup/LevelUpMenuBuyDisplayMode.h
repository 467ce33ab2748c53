#pragma once
// Whether the level-up buy dialog is closed (Hide) or open (Show). LevelUpMenuBuyState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class LevelUpMenuBuyDisplayMode : std::int32_t {
    Hide = 0,
    Show = 1,
    Count = 2,
};
inline constexpr auto LevelUpMenuBuyDisplayModeNames = std::to_array<std::string_view>({"Hide", "Show"});
static_assert(LevelUpMenuBuyDisplayModeNames.size() ==
              static_cast<std::size_t>(LevelUpMenuBuyDisplayMode::Count));

} // namespace Orrin::Game::Quillon::Battle

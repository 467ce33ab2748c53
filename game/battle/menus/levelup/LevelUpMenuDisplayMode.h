#pragma once
// How the level-up menu stands: open with its upgrade rows (Show), open with only its start button
// (ShowStartButtonOnly, a first run), or closed (Hide). LevelUpMenuState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class LevelUpMenuDisplayMode : std::int32_t {
    Show = 0,
    ShowStartButtonOnly = 1,
    Hide = 2,
    Count = 3,
};
inline constexpr auto LevelUpMenuDisplayModeNames =
    std::to_array<std::string_view>({"Show", "ShowStartButtonOnly", "Hide"});
static_assert(LevelUpMenuDisplayModeNames.size() == static_cast<std::size_t>(LevelUpMenuDisplayMode::Count));

} // namespace Orrin::Game::Quillon::Battle

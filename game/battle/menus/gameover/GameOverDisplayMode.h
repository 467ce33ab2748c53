#pragma once
// Whether the game-over panel is shown. GameOverState holds it; it goes from Hide to Show once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class GameOverDisplayMode : std::int32_t {
    Show = 0,
    Hide = 1,
    Count = 2,
};
inline constexpr auto GameOverDisplayModeNames = std::to_array<std::string_view>({"Show", "Hide"});
static_assert(GameOverDisplayModeNames.size() == static_cast<std::size_t>(GameOverDisplayMode::Count));

} // namespace Orrin::Game::Quillon::Battle

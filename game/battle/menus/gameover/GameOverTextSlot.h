#pragma once
// The game-over panel's text labels, as GameOverView holds them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class GameOverTextSlot : std::int32_t {
    GameOver = 0,
    Count = 1,
};
inline constexpr auto GameOverTextSlotNames = std::to_array<std::string_view>({"GameOver"});
static_assert(GameOverTextSlotNames.size() == static_cast<std::size_t>(GameOverTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

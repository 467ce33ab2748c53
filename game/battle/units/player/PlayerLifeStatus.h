#pragma once
// Whether the player character still fights. PlayerState moves it from Battle to Dead once, when
// its HP runs out; the battle flow watches it to start the game over.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class PlayerLifeStatus : std::int32_t {
    Battle = 0,
    Dead = 1,
    Count = 2,
};
inline constexpr auto PlayerLifeStatusNames = std::to_array<std::string_view>({"Battle", "Dead"});
static_assert(PlayerLifeStatusNames.size() == static_cast<std::size_t>(PlayerLifeStatus::Count));

} // namespace Orrin::Game::Quillon::Battle

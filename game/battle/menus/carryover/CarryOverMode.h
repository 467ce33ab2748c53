#pragma once
// Where the carry-over window stands: closed (Hide, only at first), opening with its candidates
// (Show), fewer cards kept than required (Selecting), as many as required or more (AllSelected),
// and confirmed (Restart). CarryOverState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class CarryOverMode : std::int32_t {
    Show = 0,
    Hide = 1,
    Selecting = 2,
    AllSelected = 3,
    Restart = 4,
    Count = 5,
};
inline constexpr auto CarryOverModeNames =
    std::to_array<std::string_view>({"Show", "Hide", "Selecting", "AllSelected", "Restart"});
static_assert(CarryOverModeNames.size() == static_cast<std::size_t>(CarryOverMode::Count));

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The carry-over window's text labels, as CarryOverView holds them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class CarryOverTextSlot : std::int32_t {
    HeaderTitle = 0,
    Button = 1,
    KeepCount = 2,
    Count = 3,
};
inline constexpr auto CarryOverTextSlotNames =
    std::to_array<std::string_view>({"HeaderTitle", "Button", "KeepCount"});
static_assert(CarryOverTextSlotNames.size() == static_cast<std::size_t>(CarryOverTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

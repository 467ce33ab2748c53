#pragma once
// Whether the card pickup popup is open. CardPickupState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class CardPickupMode : std::int32_t {
    Show = 0,
    Hide = 1,
    Count = 2,
};
inline constexpr auto CardPickupModeNames = std::to_array<std::string_view>({"Show", "Hide"});
static_assert(CardPickupModeNames.size() == static_cast<std::size_t>(CardPickupMode::Count));

} // namespace Orrin::Game::Quillon::Battle

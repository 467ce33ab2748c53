#pragma once
// The texts of the card pickup popup, indexing CardPickupView's text fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class CardPickupTextSlot : std::int32_t {
    HeaderTitle = 0,
    Button = 1,
    Count = 2,
};
inline constexpr auto CardPickupTextSlotNames = std::to_array<std::string_view>({"HeaderTitle", "Button"});
static_assert(CardPickupTextSlotNames.size() == static_cast<std::size_t>(CardPickupTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

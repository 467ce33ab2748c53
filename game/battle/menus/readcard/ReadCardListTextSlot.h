#pragma once
// The deck card list's text labels, as ReadCardListView holds them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class ReadCardListTextSlot : std::int32_t {
    HeaderTitle = 0,
    Button = 1,
    Count = 2,
};
inline constexpr auto ReadCardListTextSlotNames = std::to_array<std::string_view>({"HeaderTitle", "Button"});
static_assert(ReadCardListTextSlotNames.size() == static_cast<std::size_t>(ReadCardListTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

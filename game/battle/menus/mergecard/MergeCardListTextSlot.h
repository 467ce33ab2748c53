#pragma once
// The merge card list's text labels, as MergeCardListView holds them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class MergeCardListTextSlot : std::int32_t {
    HeaderTitle = 0,
    Button = 1,
    Count = 2,
};
inline constexpr auto MergeCardListTextSlotNames = std::to_array<std::string_view>({"HeaderTitle", "Button"});
static_assert(MergeCardListTextSlotNames.size() == static_cast<std::size_t>(MergeCardListTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

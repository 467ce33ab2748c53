#pragma once
// The order of a card list window: by (level, card id), rising or falling. The value indexes the
// sort button's icons. SortState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class SortOrder : std::int32_t {
    Ascending = 0,
    Descending = 1,
    Count = 2,
};
inline constexpr auto SortOrderNames = std::to_array<std::string_view>({"Ascending", "Descending"});
static_assert(SortOrderNames.size() == static_cast<std::size_t>(SortOrder::Count));

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Whether the merge card list is open. MergeCardListState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class MergeCardListMode : std::int32_t {
    Show = 0,
    Hide = 1,
    Count = 2,
};
inline constexpr auto MergeCardListModeNames = std::to_array<std::string_view>({"Show", "Hide"});
static_assert(MergeCardListModeNames.size() == static_cast<std::size_t>(MergeCardListMode::Count));

} // namespace Orrin::Game::Quillon::Battle

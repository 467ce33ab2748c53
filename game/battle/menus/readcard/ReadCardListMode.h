#pragma once
// Whether the deck card list is open. ReadCardListState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class ReadCardListMode : std::int32_t {
    Show = 0,
    Hide = 1,
    Count = 2,
};
inline constexpr auto ReadCardListModeNames = std::to_array<std::string_view>({"Show", "Hide"});
static_assert(ReadCardListModeNames.size() == static_cast<std::size_t>(ReadCardListMode::Count));

} // namespace Orrin::Game::Quillon::Battle

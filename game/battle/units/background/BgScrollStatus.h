#pragma once
// Whether the battle background is scrolling (the player walks to the next wave) or standing still.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class BgScrollStatus : std::int32_t {
    Stopped = 0,
    Scrolling = 1,
    Count = 2,
};
inline constexpr auto BgScrollStatusNames = std::to_array<std::string_view>({"Stopped", "Scrolling"});
static_assert(BgScrollStatusNames.size() == static_cast<std::size_t>(BgScrollStatus::Count));

} // namespace Orrin::Game::Quillon::Battle

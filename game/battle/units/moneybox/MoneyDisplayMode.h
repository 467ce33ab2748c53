#pragma once
// How the money box shows a new amount: rolling toward it (CountUp) or jumping to it (Immediately).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class MoneyDisplayMode : std::int32_t {
    CountUp = 0,
    Immediately = 1,
    Count = 2,
};
inline constexpr auto MoneyDisplayModeNames = std::to_array<std::string_view>({"CountUp", "Immediately"});
static_assert(MoneyDisplayModeNames.size() == static_cast<std::size_t>(MoneyDisplayMode::Count));

} // namespace Orrin::Game::Quillon::Battle

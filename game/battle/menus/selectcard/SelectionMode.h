#pragma once
// Whether a selectable card cell is selected. SelectCardState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class SelectionMode : std::int32_t {
    Unselected = 0,
    Selected = 1,
    Count = 2,
};
inline constexpr auto SelectionModeNames = std::to_array<std::string_view>({"Unselected", "Selected"});
static_assert(SelectionModeNames.size() == static_cast<std::size_t>(SelectionMode::Count));

} // namespace Orrin::Game::Quillon::Battle

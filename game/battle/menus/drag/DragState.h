#pragma once
// Where a DragObject stands in its gesture: pressed and waiting for the hold (DragPrepare), lifted
// out of its list (DragStart), following the pointer (Dragging), or the gesture given to the scroll
// view (DragCancel, until the next press). The values are fixed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class DragState : std::int32_t {
    DragPrepare = 0,
    DragStart = 1,
    Dragging = 2,
    DragCancel = 3,
    Count = 4,
};
inline constexpr auto DragStateNames =
    std::to_array<std::string_view>({"DragPrepare", "DragStart", "Dragging", "DragCancel"});
static_assert(DragStateNames.size() == static_cast<std::size_t>(DragState::Count));

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// What a DragObject reports on its stream: it lifted out of its list (DragStart), its drag ended on
// a drop target (Drop) or on none (DropCancel), or another object was dropped on it (Dropped). The
// values are fixed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class DragEventType : std::int32_t {
    DragStart = 0,
    Drop = 1,
    DropCancel = 2,
    Dropped = 3,
    Count = 4,
};
inline constexpr auto DragEventTypeNames =
    std::to_array<std::string_view>({"DragStart", "Drop", "DropCancel", "Dropped"});
static_assert(DragEventTypeNames.size() == static_cast<std::size_t>(DragEventType::Count));

} // namespace Orrin::Game::Quillon::Battle

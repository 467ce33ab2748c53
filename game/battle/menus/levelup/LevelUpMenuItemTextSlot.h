#pragma once
// The labels of one level-up menu row, each its index into the row view's text array.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class LevelUpMenuItemTextSlot : std::int32_t {
    StatusTitle = 0,
    StatusValue = 1,
    Button = 2,
    Count = 3,
};
inline constexpr auto LevelUpMenuItemTextSlotNames =
    std::to_array<std::string_view>({"StatusTitle", "StatusValue", "Button"});
static_assert(LevelUpMenuItemTextSlotNames.size() ==
              static_cast<std::size_t>(LevelUpMenuItemTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

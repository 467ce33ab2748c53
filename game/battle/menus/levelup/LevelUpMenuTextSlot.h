#pragma once
// The labels of the level-up menu window, each its index into the view's text array.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class LevelUpMenuTextSlot : std::int32_t {
    HeaderTitle = 0,
    StartButton = 1,
    Count = 2,
};
inline constexpr auto LevelUpMenuTextSlotNames =
    std::to_array<std::string_view>({"HeaderTitle", "StartButton"});
static_assert(LevelUpMenuTextSlotNames.size() == static_cast<std::size_t>(LevelUpMenuTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

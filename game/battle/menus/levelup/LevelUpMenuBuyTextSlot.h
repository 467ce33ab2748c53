#pragma once
// The labels of the level-up buy dialog, each its index into the view's text array.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class LevelUpMenuBuyTextSlot : std::int32_t {
    Title = 0,
    Explanation = 1,
    BeforeStatus = 2,
    AfterStatus = 3,
    Price = 4,
    Count = 5,
};
inline constexpr auto LevelUpMenuBuyTextSlotNames =
    std::to_array<std::string_view>({"Title", "Explanation", "BeforeStatus", "AfterStatus", "Price"});
static_assert(LevelUpMenuBuyTextSlotNames.size() == static_cast<std::size_t>(LevelUpMenuBuyTextSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

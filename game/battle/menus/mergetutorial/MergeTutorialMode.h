#pragma once
// Whether the merge tutorial popup has been asked for (Show) or is closed (Hide). MergeTutorialState
// holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class MergeTutorialMode : std::int32_t {
    Show = 0,
    Hide = 1,
    Count = 2,
};
inline constexpr auto MergeTutorialModeNames = std::to_array<std::string_view>({"Show", "Hide"});
static_assert(MergeTutorialModeNames.size() == static_cast<std::size_t>(MergeTutorialMode::Count));

} // namespace Orrin::Game::Quillon::Battle

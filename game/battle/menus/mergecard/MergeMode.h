#pragma once
// Where one merge card cell stands in a drag: resting (Idling), being dragged (MergeSrc), a valid
// drop target of another cell's drag (MergeDst), not one (MergeDisable), or its own drag just ended
// (MergeEnd, which the list turns back into Idling). The values are fixed. MergeCardState holds it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class MergeMode : std::int32_t {
    Idling = 0,
    MergeSrc = 1,
    MergeDst = 2,
    MergeDisable = 3,
    MergeEnd = 4,
    Count = 5,
};
inline constexpr auto MergeModeNames =
    std::to_array<std::string_view>({"Idling", "MergeSrc", "MergeDst", "MergeDisable", "MergeEnd"});
static_assert(MergeModeNames.size() == static_cast<std::size_t>(MergeMode::Count));

} // namespace Orrin::Game::Quillon::Battle

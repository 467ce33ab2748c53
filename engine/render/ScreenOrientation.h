#pragma once
// Which way up the device is held: the platform's orientation value that engine::Screen reports.
// Portrait is upright, PortraitUpsideDown turned half round; the landscape values name the side
// the device's top was turned to.
#include <array>
#include <string_view>

namespace engine {

enum class ScreenOrientation : int {
    Portrait = 0,
    PortraitUpsideDown = 1,
    LandscapeLeft = 2,
    LandscapeRight = 3,
    Count = 4,
};
inline constexpr int ScreenOrientationCount = static_cast<int>(ScreenOrientation::Count);
inline constexpr auto ScreenOrientationNames =
    std::to_array<std::string_view>({"Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight"});
static_assert(ScreenOrientationNames.size() == ScreenOrientationCount);

} // namespace engine

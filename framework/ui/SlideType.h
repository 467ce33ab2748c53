#pragma once
// The four slides a SlideUIAnimation plays: in from, or out to, the right or the left. The values
// are stored in scenes, so they never change.
#include <array>
#include <string_view>

namespace KestrelFramework::Fw {

enum class SlideType : int { RightIn = 0, LeftIn = 1, RightOut = 2, LeftOut = 3, Count };

inline constexpr std::array<std::string_view, 4> kSlideTypeNames{"RightIn", "LeftIn", "RightOut", "LeftOut"};
static_assert(kSlideTypeNames.size() == static_cast<std::size_t>(SlideType::Count));

} // namespace KestrelFramework::Fw

#pragma once
// The images of a card face, indexed into CardView's image array: the front artwork (left as the
// asset made it), the card's icon and the focus frame.
#include <array>
#include <cstddef>
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

enum class CardImageSlot { Front = 0, Content = 1, FocusFrame = 2, Count };
inline constexpr std::array<std::string_view, 3> CardImageSlotNames{"Front", "Content", "FocusFrame"};
static_assert(CardImageSlotNames.size() == static_cast<std::size_t>(CardImageSlot::Count));

} // namespace Orrin::Game::Quillon::Battle

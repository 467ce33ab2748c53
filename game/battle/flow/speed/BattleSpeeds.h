#pragma once
// The battle speeds the speed button cycles through, in order; the saved battle speed index points
// into this table.
#include <array>

namespace Orrin::Game::Quillon::Battle {

inline constexpr std::array<float, 3> BattleSpeeds{1.0f, 1.25f, 1.5f};

} // namespace Orrin::Game::Quillon::Battle

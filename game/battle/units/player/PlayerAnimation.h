#pragma once
// The player character's animations, each named like the animator state it plays ("Idle", "Attack",
// "Walk", "Dead"). EnumEntries lets AnimatorStatePlayer map the values to those names.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/master/AnimatorStatePlayer.h"

namespace Orrin::Game::Quillon::Battle {

enum class PlayerAnimation : std::int32_t {
    Idle = 0,
    Attack = 1,
    Walk = 2,
    Dead = 3,
    Count = 4,
};
inline constexpr auto PlayerAnimationNames =
    std::to_array<std::string_view>({"Idle", "Attack", "Walk", "Dead"});
static_assert(PlayerAnimationNames.size() == static_cast<std::size_t>(PlayerAnimation::Count));

inline constexpr std::array<Game::AnimatorStateEntry<PlayerAnimation>, PlayerAnimationNames.size()>
    PlayerAnimationEntries{{
        {PlayerAnimation::Idle, PlayerAnimationNames[0]},
        {PlayerAnimation::Attack, PlayerAnimationNames[1]},
        {PlayerAnimation::Walk, PlayerAnimationNames[2]},
        {PlayerAnimation::Dead, PlayerAnimationNames[3]},
    }};

constexpr const auto& EnumEntries(PlayerAnimation) {
    return PlayerAnimationEntries;
}

} // namespace Orrin::Game::Quillon::Battle

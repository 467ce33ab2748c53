#pragma once
// What the player's presenter asks of the player's view: the HP gauge and the animations. PlayerView
// is the one implementation.
#include "game/battle/units/player/PlayerAnimation.h"

namespace Orrin::Game::Quillon::Battle {

class IPlayerView {
public:
    virtual ~IPlayerView() = default;
    // Shows `hp` and `rate` (HP / max HP) on the gauge; with keepDamageBar the damage bar trails.
    virtual void SetHpGauge(int hp, float rate, bool keepDamageBar) = 0;
    virtual void PlayAnimation(PlayerAnimation animation) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

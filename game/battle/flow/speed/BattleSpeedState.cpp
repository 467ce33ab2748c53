/*
 * Moves an index through BattleSpeeds and publishes the speed it selects. The index is stored
 * first, so code reacting to Speed finds SpeedIndex already matching.
 */
#include "game/battle/flow/speed/BattleSpeedState.h"

#include <algorithm>

#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
constexpr int SpeedCount = static_cast<int>(BattleSpeeds.size());
}

int BattleSpeedState::NextSpeed() {
    speedIndex_ += 1;
    // From index 2 the step gives 3, which wraps to 0.
    if (speedIndex_ >= SpeedCount) {
        speedIndex_ = 0;
    }
    speed_.SetValue(BattleSpeeds[static_cast<std::size_t>(speedIndex_)]);
    return speedIndex_;
}

void BattleSpeedState::SetSpeedIndex(int index) {
    speedIndex_ = std::clamp(index, 0, SpeedCount - 1);
    speed_.SetValue(BattleSpeeds[static_cast<std::size_t>(speedIndex_)]);
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The chosen battle speed: an index into BattleSpeeds and the speed it selects. One per battle
// scope; the speed presenter follows Speed into the view and the engine's time scale, the battle
// flow restores the saved index at start-up. Dispose (idempotent) completes Speed.
#include "engine/reactive/ReactiveProperty.h"

namespace Orrin::Game::Quillon::Battle {

class BattleSpeedState {
public:
    BattleSpeedState() = default;
    BattleSpeedState(const BattleSpeedState&) = delete;
    BattleSpeedState& operator=(const BattleSpeedState&) = delete;

    int SpeedIndex() const { return speedIndex_; }
    engine::ReactiveProperty<float>& Speed() { return speed_; }
    const engine::ReactiveProperty<float>& Speed() const { return speed_; }

    // Steps to the next speed, from the last back to the first; answers the new index.
    int NextSpeed();
    // Selects the speed at `index`, clamped into the table.
    void SetSpeedIndex(int index);

    void Dispose() { speed_.Dispose(); }

private:
    int speedIndex_ = 0;
    engine::ReactiveProperty<float> speed_{1.0f};
};

} // namespace Orrin::Game::Quillon::Battle

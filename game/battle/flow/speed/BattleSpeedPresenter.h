#pragma once
// Connects the speed button to the battle speed: the view's label and the engine's time scale
// (through GameTime) follow BattleSpeedState's Speed, and each click steps to the next speed and
// writes its index into the in-memory battle save data. One per battle scope, made with the canvas;
// Dispose (idempotent) ends its subscription, clears the view's click action and disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Orrin::Game {
class SaveDataManager;
}

namespace Orrin::Game::Quillon::Battle {

class BattleSpeedState;
class BattleSpeedView;

class BattleSpeedPresenter {
public:
    using InjectDeps = engine::di::Deps<BattleSpeedView, BattleSpeedState, SaveDataManager>;
    BattleSpeedPresenter(BattleSpeedView& view, BattleSpeedState& state, SaveDataManager& saveDataManager);
    BattleSpeedPresenter(const BattleSpeedPresenter&) = delete;
    BattleSpeedPresenter& operator=(const BattleSpeedPresenter&) = delete;

    void Dispose();

private:
    void OnSpeedChanged(float speed);
    void OnSpeedButtonClicked();

    engine::Ref<BattleSpeedView> view_; // a scene object: read through the handle
    BattleSpeedState& state_;           // the scope holds the state and the save manager longer
    SaveDataManager& saveDataManager_;
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

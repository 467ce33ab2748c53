#include "game/battle/flow/speed/BattleSpeedPresenter.h"

#include "game/battle/flow/speed/BattleSpeedState.h"
#include "game/battle/flow/speed/BattleSpeedView.h"
#include "game/save/SaveDataManager.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

BattleSpeedPresenter::BattleSpeedPresenter(BattleSpeedView& view, BattleSpeedState& state,
                                           SaveDataManager& saveDataManager)
    : view_(view), state_(state), saveDataManager_(saveDataManager) {
    // The current speed arrives at once, so the label and the time scale agree from the start.
    disposables_.Add(state.Speed().Subscribe([this](float speed) { OnSpeedChanged(speed); }));
    view.Setup([this] { OnSpeedButtonClicked(); });
}

void BattleSpeedPresenter::Dispose() {
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    // The view may outlive this presenter; its clicks must not reach it afterwards.
    if (BattleSpeedView* view = view_.Get()) {
        view->Setup(nullptr);
    }
    state_.Dispose();
}

void BattleSpeedPresenter::OnSpeedChanged(float speed) {
    if (BattleSpeedView* view = view_.Get()) {
        view->SetSpeed(speed);
    }
    // Held or paused, GameTime keeps the engine at 1 or 0 and applies this speed when released.
    GameTime::SetTimeScale(speed);
}

void BattleSpeedPresenter::OnSpeedButtonClicked() {
    const int index = state_.NextSpeed();
    // In memory only: the next save of the save data writes it.
    saveDataManager_.Battle().SetBattleSpeedIndex(index);
}

} // namespace Orrin::Game::Quillon::Battle

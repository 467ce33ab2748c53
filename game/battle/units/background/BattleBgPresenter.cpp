/*
 * Drives the background in a loop: writing Scrolling to the state starts the view's scroll, and
 * the view's end action writes Stopped back, which the status handler ignores. Background ids take
 * a separate, one-way path to the view.
 */
#include "game/battle/units/background/BattleBgPresenter.h"

#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BattleBgView.h"

namespace Orrin::Game::Quillon::Battle {

BattleBgPresenter::BattleBgPresenter(BattleBgView& view, BattleBgState& state) : view_(view), state_(state) {
    // The current Stopped arrives at once and does nothing.
    disposables_.Add(state.ScrollStatus().Subscribe(
        [this](const BgScrollStatus& status) { OnScrollStatusChanged(status); }));
    disposables_.Add(state.BgIdChanged().Subscribe([this](const int& bgId) { OnBgIdChanged(bgId); }));
    // The return to Stopped makes the next scroll possible: writing Scrolling over Scrolling would
    // be an equal value and notify nobody.
    view.Setup([this] { state_.ScrollStatus().SetValue(BgScrollStatus::Stopped); });
}

void BattleBgPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    // Ended before the state is disposed below, so its teardown does not reach these handlers.
    disposables_.Dispose();
    // The view may outlive this presenter; a scroll ending afterwards must not reach it.
    if (BattleBgView* view = view_.Get()) {
        view->Setup(nullptr);
    }
    state_.Dispose();
}

void BattleBgPresenter::OnScrollStatusChanged(BgScrollStatus status) {
    if (status != BgScrollStatus::Scrolling) {
        return;
    }
    if (BattleBgView* view = view_.Get()) {
        view->StartScroll();
    }
}

void BattleBgPresenter::OnBgIdChanged(int bgId) {
    if (BattleBgView* view = view_.Get()) {
        view->ChangeBg(bgId);
    }
}

} // namespace Orrin::Game::Quillon::Battle

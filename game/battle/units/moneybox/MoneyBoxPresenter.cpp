/*
 * Forwards the state's two request streams to the view through subscriptions made in the
 * constructor. Both handlers look the view up on each request, so one that comes after the view is
 * destroyed is dropped.
 */
#include "game/battle/units/moneybox/MoneyBoxPresenter.h"

#include "game/battle/units/moneybox/MoneyBoxView.h"

namespace Orrin::Game::Quillon::Battle {

MoneyBoxPresenter::MoneyBoxPresenter(MoneyBoxView& view, MoneyBoxState& state) : view_(view), state_(state) {
    disposables_.Add(state.DisplayUpdated().Subscribe(
        [this](const MoneyBoxState::DisplayRequest& request) { OnDisplayUpdated(request); }));
    disposables_.Add(state.CoinShot().Subscribe(
        [this](const MoneyBoxState::CoinShotRequest& request) { OnCoinShot(request); }));
}

void MoneyBoxPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the teardown, so a repeated or nested call returns above. The subscriptions end
    // before the state's streams do, so neither handler is still attached when those complete.
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    state_.Dispose();
}

void MoneyBoxPresenter::OnDisplayUpdated(const MoneyBoxState::DisplayRequest& request) {
    if (MoneyBoxView* view = view_.Get()) {
        view->SetMoney(request.Amount, request.Mode == MoneyDisplayMode::CountUp);
    }
}

void MoneyBoxPresenter::OnCoinShot(const MoneyBoxState::CoinShotRequest& request) {
    MoneyBoxView* view = view_.Get();
    if (!view) {
        return;
    }
    // The arrival holds the view, not this presenter: a coin may land after the scope has ended.
    const int amount = request.Amount;
    // The amount is captured as a copy because the request is only a reference, which need not
    // outlast this call.
    view->StartShooting(request.Position, [target = view_, amount] {
        if (MoneyBoxView* arrived = target.Get()) {
            arrived->SetMoney(amount, true);
        }
    });
}

} // namespace Orrin::Game::Quillon::Battle

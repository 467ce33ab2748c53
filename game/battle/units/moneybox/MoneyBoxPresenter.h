#pragma once
// Connects the money box's state to its view: display requests roll or set the counter, and each
// coin request flies a coin whose arrival rolls the counter to the amount the request carried. One
// per battle scope, made with the canvas; Dispose (idempotent, at the scope's end) ends its
// subscriptions and its cancellation source and disposes the state. A coin still flying after that
// only updates the view, which it reaches through a weak handle.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"

namespace Orrin::Game::Quillon::Battle {

class MoneyBoxView;

class MoneyBoxPresenter {
public:
    using InjectDeps = engine::di::Deps<MoneyBoxView, MoneyBoxState>;
    MoneyBoxPresenter(MoneyBoxView& view, MoneyBoxState& state);
    MoneyBoxPresenter(const MoneyBoxPresenter&) = delete;
    MoneyBoxPresenter& operator=(const MoneyBoxPresenter&) = delete;

    void Dispose();

private:
    void OnDisplayUpdated(const MoneyBoxState::DisplayRequest& request);
    void OnCoinShot(const MoneyBoxState::CoinShotRequest& request);

    engine::Ref<MoneyBoxView> view_; // a scene object: read through the handle
    MoneyBoxState& state_;           // the scope holds the state longer
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

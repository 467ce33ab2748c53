#pragma once
// Connects the level-up buy dialog to its state and the money: it shows the dialog's offer when
// Mode becomes Show (affordable when the money is at least the price) and hides it at Hide (the
// initial value ignored); close writes Hide; buy checks the offer once more, then buys (the level is
// applied while Bought is emitted, and the dialog closes) and spends the price, counting the money
// box down. One per battle scope, made by the canvas's injection; Dispose (idempotent) ends its
// subscription, clears the view's actions and disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyDisplayMode.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuBuyView;
class LevelUpMenuBuyState;
class MoneyBoxState;

class LevelUpMenuBuyPresenter final {
public:
    using InjectDeps = engine::di::Deps<LevelUpMenuBuyView, LevelUpMenuBuyState, MoneyBoxState>;
    // The scope holds the states for longer than this presenter lives; the view is the scene's and
    // is read through a weak handle.
    LevelUpMenuBuyPresenter(LevelUpMenuBuyView& view, LevelUpMenuBuyState& state, MoneyBoxState& money);
    LevelUpMenuBuyPresenter(const LevelUpMenuBuyPresenter&) = delete;
    LevelUpMenuBuyPresenter& operator=(const LevelUpMenuBuyPresenter&) = delete;

    void Dispose();

private:
    void OnModeChanged(LevelUpMenuBuyDisplayMode mode);
    void OnBuy();

    engine::Ref<LevelUpMenuBuyView> view_;
    LevelUpMenuBuyState& state_;
    MoneyBoxState& money_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

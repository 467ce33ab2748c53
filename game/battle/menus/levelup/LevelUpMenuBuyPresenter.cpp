#include "game/battle/menus/levelup/LevelUpMenuBuyPresenter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyView.h"
#include "game/battle/units/moneybox/MoneyBoxState.h"

namespace Orrin::Game::Quillon::Battle {

LevelUpMenuBuyPresenter::LevelUpMenuBuyPresenter(LevelUpMenuBuyView& view, LevelUpMenuBuyState& state,
                                                 MoneyBoxState& money)
    : view_(view), state_(state), money_(money) {
    view.Setup([this] { state_.Mode().SetValue(LevelUpMenuBuyDisplayMode::Hide); }, [this] { OnBuy(); });
    disposables_.Add(state.Mode().AsObservable().Skip(1).Subscribe(
        [this](LevelUpMenuBuyDisplayMode mode) { OnModeChanged(mode); }));
}

void LevelUpMenuBuyPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    // The view may outlive this presenter; its clicks must not reach it afterwards.
    if (LevelUpMenuBuyView* view = view_.Get()) {
        view->Setup(nullptr, nullptr);
    }
    state_.Dispose();
}

void LevelUpMenuBuyPresenter::OnModeChanged(LevelUpMenuBuyDisplayMode mode) {
    LevelUpMenuBuyView* view = view_.Get();
    if (view == nullptr) {
        return;
    }
    if (mode == LevelUpMenuBuyDisplayMode::Show) {
        const int price = state_.Price();
        view->Show(state_.Level(), state_.Title(), state_.Explanation(), state_.IconAddress(),
                   state_.BeforeText(), state_.AfterText(), price,
                   price >= 0 && money_.Money().Value() >= price);
    } else {
        view->Hide();
    }
}

void LevelUpMenuBuyPresenter::OnBuy() {
    if (state_.Mode().Value() != LevelUpMenuBuyDisplayMode::Show) {
        return; // a click that arrives after the dialog closed
    }
    // The mask is not the only guard: the money may have changed since the dialog opened, and a
    // negative price is no offer at all.
    const int price = state_.Price();
    const int money = money_.Money().Value();
    if (price < 0 || money < price) {
        engine::Log::Warning(
            fmt::format("the upgrade costs {} and the player has {}; nothing is bought", price, money));
        return;
    }
    state_.Buy();
    money_.Add(-price, true);
}

} // namespace Orrin::Game::Quillon::Battle

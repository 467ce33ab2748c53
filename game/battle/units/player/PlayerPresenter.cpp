/*
 * Connects one player's state and view for as long as its scope lives. The constructor parents the
 * view, turns the state's values and requests into gauge updates and animations, then hands the
 * view a callback that carries hits to ApplyDamage. The HP and status that result come back
 * through the same subscriptions. Dispose undoes this in order: subscriptions, callback, then the
 * state itself.
 */
#include "game/battle/units/player/PlayerPresenter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/player/PlayerInitParam.h"
#include "game/battle/units/player/PlayerState.h"
#include "game/battle/units/player/PlayerView.h"

namespace Orrin::Game::Quillon::Battle {

// The range tests come before the cast because converting a float that int cannot hold is
// undefined. NaN fails every comparison, so it needs its own test first. 2.0e9 shows 1000000000
// and -0.5 shows 0.
int PlayerPresenter::ShownHp(float hp) {
    if (std::isnan(hp)) {
        return 0;
    }
    if (hp >= ShownHpLimit) {
        return static_cast<int>(ShownHpLimit);
    }
    if (hp <= -ShownHpLimit) {
        return -static_cast<int>(ShownHpLimit);
    }
    return static_cast<int>(std::trunc(hp));
}

PlayerPresenter::PlayerPresenter(const PlayerInitParam& param, PlayerView& view, PlayerState& state)
    : view_(view), state_(state) {
    if (engine::Transform* parent = param.Parent()) {
        view_.GetTransform().SetParent(parent, false);
    } else {
        engine::Log::Error("PlayerPresenter: the Player locator is gone; the player stays where it was made");
    }
    // The current status arrives on subscribing: Battle plays nothing, while a state already Dead
    // asks for the death animation at once.
    disposables_.Add(state_.Status().Subscribe([this](PlayerLifeStatus status) {
        if (status == PlayerLifeStatus::Dead) {
            view_.PlayAnimation(PlayerAnimation::Dead);
        }
    }));
    // Hp changes before HpRate, so each change reaches the gauge twice: the new HP with the old
    // rate, then the new rate.
    disposables_.Add(state_.HpRate().Subscribe(
        [this](float rate) { view_.SetHpGauge(ShownHp(state_.Hp().Value()), rate, true); }));
    disposables_.Add(state_.Hp().Subscribe(
        [this](float hp) { view_.SetHpGauge(ShownHp(hp), state_.HpRate().Value(), true); }));
    disposables_.Add(
        state_.IdleRequest().Subscribe([this](engine::Unit) { view_.PlayAnimation(PlayerAnimation::Idle); }));
    disposables_.Add(state_.AttackRequest().Subscribe(
        [this](engine::Unit) { view_.PlayAnimation(PlayerAnimation::Attack); }));
    disposables_.Add(
        state_.WalkRequest().Subscribe([this](engine::Unit) { view_.PlayAnimation(PlayerAnimation::Walk); }));
    // Comes last, so a hit finds every subscription in place.
    view_.Setup([this](float damage) { state_.ApplyDamage(damage); });
}

void PlayerPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the teardown, so a call made from within it returns at once.
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    // The callback reaches into this presenter: a hit after the scope ended must find nothing.
    if (!view_.IsDestroyed()) {
        view_.Setup({});
    }
    // After the subscriptions have ended, so the state's completion no longer reaches the view.
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

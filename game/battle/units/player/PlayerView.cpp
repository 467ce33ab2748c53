/*
 * Carries out what the presenter asks of the player's visuals and reports hits back to it. Gauge
 * and animation calls pass to the weakly held parts and do nothing when a part is missing. A hit
 * runs the other way, through the damage callback, and then starts the two tweens. The late update
 * is the one place where the view changes the animation by itself.
 */
#include "game/battle/units/player/PlayerView.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/menus/hud/HpGaugeView.h"

namespace Orrin::Game::Quillon::Battle {

void PlayerView::SetFields(HpGaugeView& hpGauge, engine::Animator& animator,
                           engine::ui::CanvasGroup* damageMask, engine::RectTransform& charaRoot) {
    _hpGauge = hpGauge;
    _animator = animator;
    _damageMask = damageMask;
    _charaRoot = charaRoot;
}

void PlayerView::OnCreate() {
    // SetFields has to run before this. Without an animator here the state player stays empty, and
    // PlayAnimation and the late update do nothing.
    if (engine::Animator* animator = _animator.Get()) {
        _animatorStatePlayer.emplace(*animator);
    }
}

void PlayerView::SetHpGauge(int hp, float rate, bool keepDamageBar) {
    if (HpGaugeView* gauge = _hpGauge.Get()) {
        gauge->SetGauge(hp, rate, keepDamageBar);
    }
}

void PlayerView::PlayAnimation(PlayerAnimation animation) {
    if (_animatorStatePlayer) {
        _animatorStatePlayer->Play(animation, 0, 0.0f);
    }
}

void PlayerView::OnLateUpdate() {
    // The time counts only while the attack is the state being played, so another clip that has
    // reached 1 triggers nothing. A finished Dead clip is therefore left alone and the player
    // stays down.
    if (_animatorStatePlayer && _animatorStatePlayer->GetCurrentState() == PlayerAnimation::Attack &&
        _animatorStatePlayer->IsInState(PlayerAnimation::Attack) &&
        _animatorStatePlayer->GetNormalizedTime() >= 1.0f) {
        _animatorStatePlayer->Play(PlayerAnimation::Idle, 0, 0.0f);
    }
}

void PlayerView::TakeDamage(float amount) {
    // Comes first, so HP and a possible death are settled before the effects start. An empty
    // callback skips only the damage.
    if (_onDamage) {
        _onDamage(amount);
    }
    Flash();
    Shake();
}

void PlayerView::Flash() {
    engine::ui::CanvasGroup* mask = _damageMask.Get();
    if (mask == nullptr) {
        return;
    }
    // A hit during a flash starts it again from white.
    engine::Tweens::KillAll(*mask, false);
    // Has to precede the tween, whose getter reads its starting value from here: from 1, the alpha
    // is 0.5 after 0.125 s.
    mask->SetAlpha(1.0f);
    // The tween's functions hold the overlay weakly, so they do nothing harmful once it is gone.
    // The tween is also given the overlay as its target, which lets the KillAll of the next hit
    // find it.
    engine::Ref<engine::ui::CanvasGroup> weakMask(*mask);
    engine::Tweens::To<float>(
        [weakMask] {
            engine::ui::CanvasGroup* group = weakMask.Get();
            return group ? group->Alpha() : 0.0f;
        },
        [weakMask](const float& alpha) {
            if (engine::ui::CanvasGroup* group = weakMask.Get()) {
                group->SetAlpha(alpha);
            }
        },
        0.0f, FlashDuration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(*mask)
        .SetLink(*this);
}

void PlayerView::Shake() {
    // Rest is local zero because PlayerTemplate places the character root there. Moving it in the
    // template would mean changing the reset below too.
    engine::RectTransform* root = _charaRoot.Get();
    if (root == nullptr) {
        return;
    }
    // From the rest position every time: a shake cut short would otherwise leave the character off
    // centre and the next shake would swing around that.
    root->SetLocalPosition(engine::Vector3{});
    engine::Tweens::KillAll(*root, false);
    engine::Tweens::ShakePosition(*root, ShakeDuration, {ShakeStrength, 0.0f, 0.0f}, ShakeVibrato,
                                  ShakeRandomness, true)
        .SetLink(*this);
}

} // namespace Orrin::Game::Quillon::Battle

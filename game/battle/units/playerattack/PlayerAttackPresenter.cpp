/*
 * Joins one attack's view, state and battle services. The constructor places and sets up the view,
 * then subscribes it to the state, so collider and target changes flow from state to view.
 * Contacts and motion events come back through the two callbacks, and the state decides which
 * contacts count.
 */
#include "game/battle/units/playerattack/PlayerAttackPresenter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/damagetext/DamageTextInitParam.h"
#include "game/battle/units/hiteffect/HitEffectInitParam.h"

namespace Orrin::Game::Quillon::Battle {

PlayerAttackPresenter::PlayerAttackPresenter(PlayerAttackView& view, PlayerAttackState& state,
                                             const PlayerAttackInitParam& param,
                                             IHitEffectFactory& hitEffectFactory, IMainCanvas& canvas,
                                             IDamageTextFactory& damageTextFactory)
    : view_(view), state_(state), hitEffectFactory_(hitEffectFactory), canvas_(canvas),
      damageTextFactory_(damageTextFactory) {
    if (engine::Transform* parent = param.Parent()) {
        view_.GetTransform().SetParent(parent, false);
    } else {
        engine::Log::Error("attack '" + param.AssetAddress() +
                               "': its start is gone; it flies from where it was made",
                           &view_);
    }
    // Setup has to come before the subscriptions below: they push values into the view at once,
    // and the view can pass a target on only when its motion exists.
    view_.Setup([this](IDamageable& target, engine::Vector3 hitPoint,
                       engine::Vector3 targetPosition) { OnHit(target, hitPoint, targetPosition); },
                [this](AttackMotionEvent motionEvent) { OnMotionEvent(motionEvent); }, param.RotateSpeed(),
                param.AttackType(), param.MoveType(), param.SoundEffectId());
    // Both deliver their current value at once: the collider starts off, and the motion gets the
    // initial zero target before the battle's real one.
    state_.CollisionEnabled()
        .Subscribe([this](bool enable) { view_.SetCollisionEnable(enable); })
        .AddTo(view_);
    // This first zero uses one of the two positions the view accepts, so the battle's first real
    // position is the second and last.
    state_.TargetPosition()
        .Subscribe([this](engine::Vector3 position) { view_.SetTargetPosition(position); })
        .AddTo(view_);
}

void PlayerAttackPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the cancelling, so a contact reported from here on is dropped by OnHit and a
    // repeated Dispose returns early.
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    state_.Dispose();
}

void PlayerAttackPresenter::OnMotionEvent(AttackMotionEvent motionEvent) {
    switch (motionEvent) {
    case AttackMotionEvent::HitReset:
        // Lets a target that was already hit count again, for example on a second pass of the same
        // attack.
        state_.ResetHits();
        break;
    case AttackMotionEvent::CollisionOff:
        // Writes the property and not the view; the constructor's subscription switches the
        // collider.
        state_.CollisionEnabled().SetValue(false);
        break;
    case AttackMotionEvent::CollisionOn:
        state_.CollisionEnabled().SetValue(true);
        break;
    case AttackMotionEvent::Count:
        break;
    }
}

void PlayerAttackPresenter::OnHit(IDamageable& target, engine::Vector3 hitPoint,
                                  engine::Vector3 targetPosition) {
    // TryRegisterHit records the contact as it answers, so it must run once per contact, and not
    // at all after Dispose.
    if (disposed_ || !state_.TryRegisterHit(target.DamageableId())) {
        return;
    }
    target.TakeDamage(state_.Damage());
    // Neither is awaited: a failure is logged by the task's Forget and touches nothing else.
    hitEffectFactory_
        .Create(HitEffectInitParam(canvas_.GetLocator(LocatorType::Effect), hitPoint,
                                   std::string(HitEffectAddress)),
                cancellation_.Token())
        .Forget();
    // The number shown drops the fraction: damage 12.7 is dealt in full above and appears as 12.
    damageTextFactory_
        .Create(DamageTextInitParam(static_cast<int>(state_.Damage()), targetPosition), cancellation_.Token())
        .Forget();
}

} // namespace Orrin::Game::Quillon::Battle

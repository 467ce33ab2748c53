/*
 * Runs a thrown attack in the scene: it relays contacts and motion events to the callbacks given
 * in Setup, and each update spins the image and ticks the motion until that ends. OnCreate
 * connects the collider; Setup supplies the callbacks and the motion, which the relays check for
 * because either may still be empty.
 */
#include "game/battle/units/playerattack/PlayerAttackView.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/motion/CreateAttackMotion.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

void PlayerAttackView::SetFields(engine::RectTransform& selfTransform, engine::RectTransform& attackImage,
                                 AttackCollision& attackCollision, ParticleController* particleController) {
    _selfTransform = &selfTransform;
    _attackImage = &attackImage;
    _attackCollision = &attackCollision;
    _particleController = particleController;
}

void PlayerAttackView::OnCreate() {
    if (AttackCollision* collision = _attackCollision.Get()) {
        collision->Setup(
            [this](IDamageable& target, engine::Vector3 hitPoint, engine::Vector3 targetPosition) {
                RelayHit(target, hitPoint, targetPosition);
            });
    } else {
        engine::Log::Error("the attack has no collision; it hits nothing", this);
    }
}

void PlayerAttackView::RelayHit(IDamageable& target, engine::Vector3 hitPoint,
                                engine::Vector3 targetPosition) {
    // The callback goes before the motion, so the contact is already judged by the hit registry if
    // the motion answers it with an event such as a hit reset.
    if (_onHit) {
        _onHit(target, hitPoint, targetPosition);
    }
    // The motion hears of every contact, also of those the hit registry turns down.
    if (_motion) {
        _motion->OnHit();
    }
}

void PlayerAttackView::RelayMotionEvent(AttackMotionEvent motionEvent) {
    if (_onMotionEvent) {
        _onMotionEvent(motionEvent);
    }
}

void PlayerAttackView::Setup(HitCallback onHit, MotionEventCallback onMotionEvent, float rotateSpeed,
                             Battle::AttackType attackType, Battle::MoveType moveType,
                             Game::SoundEffectId soundEffectId) {
    // Both callbacks are stored before the motion is made, so an event raised while it is being
    // created already has a receiver.
    _onHit = std::move(onHit);
    _onMotionEvent = std::move(onMotionEvent);
    _rotateSpeed = rotateSpeed;
    if (engine::RectTransform* self = _selfTransform.Get()) {
        _motion = CreateAttackMotion(
            moveType, *self, attackType,
            [this](AttackMotionEvent motionEvent) { RelayMotionEvent(motionEvent); },
            DestroyCancellationToken());
    } else {
        engine::Log::Error("the attack has no rectangle to move; it stays where it is made", this);
    }
    SoundUtility::Play(soundEffectId, false, SoundChannel::SE);
    if (ParticleController* particles = _particleController.Get()) {
        particles->Play(true, 0.0f, false, {});
    }
}

void PlayerAttackView::SetCollisionEnable(bool enable) {
    if (AttackCollision* collision = _attackCollision.Get()) {
        collision->SetColliderEnable(enable);
    }
}

void PlayerAttackView::SetTargetPosition(engine::Vector3 position) {
    // The count goes 0, 1, 2: the initial zero and the first real target pass, and a third
    // position is dropped.
    if (_targetSetCount >= 2) {
        return;
    }
    if (_motion) {
        _motion->SetTarget(position);
    }
    // Counts the call even when there is no motion, so a target set before Setup would use up a
    // place.
    ++_targetSetCount;
}

void PlayerAttackView::OnUpdate() {
    // Keeps a finished attack from ticking its motion or destroying its object again if another
    // update still arrives.
    if (finished_) {
        return;
    }
    // Rotate speed 2 over a 0.5 second step adds 2 * 0.5 * -60 = -60 degrees. The angle
    // accumulates here and is not read back from the image.
    _imageEuler.z += _rotateSpeed * BattleClocks::UnitClock().DeltaTime() * DegreesPerRotateSpeed;
    if (engine::RectTransform* image = _attackImage.Get()) {
        image->SetLocalEulerAngles({0.0f, 0.0f, _imageEuler.z});
    }
    if (_motion && _motion->Tick()) {
        finished_ = true;
        engine::SceneObject::Destroy(GetSceneObject());
    }
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Runs one enemy strike from creation to its first hit. OnCreate routes the collision's reports to
 * OnAttackCollisionHit, OnStart shifts the rectangle and builds the tween, and OnUpdate steps it.
 * A hit is handed to the callback given to Setup, which has to be in place by then, since a hit
 * without one still uses up the attack.
 */
#include "game/battle/units/enemyattack/EnemyAttackView.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UpdateType.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/units/hit/IDamageable.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

// Belongs before OnCreate, which hooks up whichever collision it finds at that moment; one set
// later gets no callback from this view.
void EnemyAttackView::SetFields(engine::RectTransform& selfTransform, AttackCollision& attackCollision) {
    _selfTransform = selfTransform;
    _attackCollision = attackCollision;
}

void EnemyAttackView::OnCreate() {
    if (!_selfTransform) {
        if (engine::RectTransform* own = GetSceneObject().GetRectTransform()) {
            _selfTransform = *own;
        }
    }
    if (!_attackCollision) {
        if (auto* found = GetSceneObject().GetComponentInChildren<AttackCollision>(true)) {
            _attackCollision = *found;
        }
    }
    if (AttackCollision* collision = _attackCollision.Get()) {
        collision->Setup(
            [this](IDamageable& damageable, engine::Vector3 hitPoint, engine::Vector3 targetPosition) {
                OnAttackCollisionHit(damageable, hitPoint, targetPosition);
            });
        collision->SetColliderEnable(false);
    }
}

void EnemyAttackView::OnStart() {
    engine::RectTransform* self = _selfTransform.Get();
    if (self == nullptr) {
        return;
    }
    // Read before the shift, because this world position is the slide's target, so the attack must
    // already be placed. From local x 0 the rectangle jumps to 150 and returns to 0.
    _startPosition = self->Position();
    engine::Vector3 local = self->LocalPosition();
    local.x += SlideOffsetX;
    self->SetLocalPosition(local);
    if (AttackCollision* collision = _attackCollision.Get()) {
        collision->SetColliderEnable(true);
    }
    SoundUtility::Play(SoundEffectId::SE_EnemyAttack, false, SoundChannel::SE);
    slide_ = engine::Tweens::MoveTo(*self, _startPosition, SlideDuration);
    slide_.SetUpdate(engine::UpdateType::Manual).SetLink(*this);
}

void EnemyAttackView::OnUpdate() {
    // The end of the slide neither disarms the collider nor destroys the object; here only a hit
    // does.
    if (slide_.IsActive()) {
        BattleClock& clock = BattleClocks::UnitClock();
        slide_.ManualUpdate(clock.DeltaTime(), clock.UnscaledDeltaTime());
    }
}

void EnemyAttackView::OnAttackCollisionHit(IDamageable& damageable, engine::Vector3 hitPoint,
                                           engine::Vector3 targetPosition) {
    // Off before anything else: the object lives on to the end of the frame, and a second physics
    // step (or a second damageable in this one) must not land the attack again.
    if (AttackCollision* collision = _attackCollision.Get()) {
        collision->SetColliderEnable(false);
    }
    if (_onHit) {
        _onHit(damageable, hitPoint, targetPosition);
    }
    // Comes after the callback, so the callback runs while the view still stands.
    engine::SceneObject::Destroy(GetSceneObject());
}

} // namespace Orrin::Game::Quillon::Battle

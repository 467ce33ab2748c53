#pragma once
// The component on an enemy attack's asset. Its collider is off from creation; before its first
// frame the attack jumps SlideOffsetX to the right, arms its collider, sounds and slides back onto
// its place in SlideDuration, stepped by hand on the unit clock, so a paused battlefield holds it
// still. At the first damageable its collider reports, the collider goes off at once (a second
// physics step in the same frame meets nothing), the hit callback runs and the attack's object is
// destroyed, ending its child scope. The fields are set by EnemyAttackTemplate.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/battle/units/hit/AttackCollision.h"

namespace engine {
class RectTransform;
}

namespace Orrin::Game::Quillon::Battle {

class IDamageable;

class EnemyAttackView final : public engine::Component {
public:
    using HitCallback = AttackCollision::HitCallback;

    // Local units of the attack's rectangle (canvas units).
    static constexpr float SlideOffsetX = 150.0f;
    static constexpr float SlideDuration = 0.1f;

    // Stores the hit callback, replacing any earlier one. A hit before it is set does no damage.
    void Setup(HitCallback onHit) { _onHit = std::move(onHit); }

    engine::RectTransform* SelfTransform() const { return _selfTransform.Get(); }
    AttackCollision* GetAttackCollision() const { return _attackCollision.Get(); }
    // True from the jump until the slide has ended.
    bool IsSliding() const { return slide_.IsActive(); }

    // The template's fields. Left unset, the view takes its own rectangle and the first
    // AttackCollision on its object or below when it is created.
    void SetFields(engine::RectTransform& selfTransform, AttackCollision& attackCollision);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnAttackCollisionHit(IDamageable& damageable, engine::Vector3 hitPoint,
                              engine::Vector3 targetPosition);

    engine::Ref<engine::RectTransform> _selfTransform;
    engine::Ref<AttackCollision> _attackCollision;
    HitCallback _onHit;
    engine::Vector3 _startPosition;
    engine::Tween slide_; // hand-stepped; ends quietly with this view
};

} // namespace Orrin::Game::Quillon::Battle

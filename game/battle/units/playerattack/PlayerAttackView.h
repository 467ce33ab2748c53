#pragma once
// The component at the root of a thrown attack's asset: the attack's own rectangle (moved by its
// motion), its spinning image, its trigger collider and an optional particle trail. Setup makes
// the motion the card's move type selects, plays the throw sound and starts the trail; every frame
// the image turns by the rotate speed on the unit clock and the motion runs, and when the motion
// says it is over the view destroys its object. Each contact the collider reports goes to the hit
// callback first and then to the motion. The parts belong to the view's tree and are held weakly;
// the template sets them (the trail may be left empty).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/units/hit/AttackCollision.h"
#include "game/battle/units/motion/AttackMotion.h"
#include "game/battle/units/motion/AttackMotionEvent.h"
#include "game/master/BattleConstants.h"
#include "game/sound/SoundEffectId.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackView final : public engine::Component {
public:
    using HitCallback = AttackCollision::HitCallback;
    using MotionEventCallback = std::function<void(AttackMotionEvent)>;
    // Degrees per second the image turns for a rotate speed of 1: clockwise, hence negative.
    static constexpr float DegreesPerRotateSpeed = -60.0f;

    // Stores both callbacks and the spin, makes the motion over the attack's own rectangle (ended
    // with this view), plays the throw sound once and starts the trail. Call once, before the
    // first frame; the motion starts at the first frame's tick.
    void Setup(HitCallback onHit, MotionEventCallback onMotionEvent, float rotateSpeed,
               Battle::AttackType attackType, Battle::MoveType moveType, Game::SoundEffectId soundEffectId);
    void SetCollisionEnable(bool enable);
    // Passes the first two positions to the motion (the state's initial zero, then the battle's
    // first real target) and ignores the rest: the attack does not follow a moving enemy.
    void SetTargetPosition(engine::Vector3 position);

    const AttackMotion* Motion() const { return _motion.get(); }
    engine::Vector3 ImageEuler() const { return _imageEuler; }
    int TargetSetCount() const { return _targetSetCount; }
    engine::RectTransform* SelfTransform() const { return _selfTransform.Get(); }
    engine::RectTransform* AttackImage() const { return _attackImage.Get(); }
    AttackCollision* Collision() const { return _attackCollision.Get(); }
    ParticleController* Particles() const { return _particleController.Get(); }

    // The template's fields.
    void SetFields(engine::RectTransform& selfTransform, engine::RectTransform& attackImage,
                   AttackCollision& attackCollision, ParticleController* particleController);

protected:
    void OnCreate() override; // hands the collider's reports to the hit relay
    void OnUpdate() override;

private:
    void RelayHit(IDamageable& target, engine::Vector3 hitPoint, engine::Vector3 targetPosition);
    void RelayMotionEvent(AttackMotionEvent motionEvent);

    engine::Ref<engine::RectTransform> _selfTransform;
    engine::Ref<engine::RectTransform> _attackImage;
    engine::Ref<AttackCollision> _attackCollision;
    engine::Ref<ParticleController> _particleController;
    std::unique_ptr<AttackMotion> _motion;
    engine::Vector3 _imageEuler{0.0f, 0.0f, 0.0f};
    HitCallback _onHit;
    MotionEventCallback _onMotionEvent;
    int _targetSetCount = 0;
    float _rotateSpeed = 0.0f;
    bool finished_ = false;
};

} // namespace Orrin::Game::Quillon::Battle

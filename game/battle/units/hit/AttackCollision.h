#pragma once
// The trigger collider of a thrown attack (player or enemy). While another collider whose object
// carries an IDamageable overlaps the enabled trigger, it reports that damageable to its owner once
// per physics step: the damageable, the midpoint of the two objects' world positions and the
// other object's world position. Nothing is remembered between reports: the owner filters repeats.
// A collider without a damageable, or a report before Setup, is ignored. Sits on the object of its
// collider; with none set it uses the first 2D collider on that object.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "game/battle/units/hit/IDamageable.h"

namespace Orrin::Game::Quillon::Battle {

class AttackCollision : public engine::Component {
public:
    using HitCallback =
        std::function<void(IDamageable& target, engine::Vector3 hitPoint, engine::Vector3 targetPosition)>;

    // Stores the callback, replacing any earlier one (an empty one stops the reports).
    void Setup(HitCallback onHit);
    // Switches the collider on or off; an off collider reports nothing.
    void SetColliderEnable(bool enable);

    void SetCollider(engine::Collider2D* collider) { collider_ = collider; }
    // The collider set, else the first 2D collider on this object; null when there is none.
    engine::Collider2D* Collider() const;

protected:
    void OnTriggerStay(engine::Component& other) override;

private:
    engine::Ref<engine::Collider2D> collider_;
    // Shared, so that a callback that calls Setup again does not end itself mid-call.
    std::shared_ptr<const HitCallback> onHit_;
};

} // namespace Orrin::Game::Quillon::Battle

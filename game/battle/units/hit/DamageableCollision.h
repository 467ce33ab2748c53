#pragma once
// Makes the object it sits on a damageable: an enemy's view calls Setup with the enemy's instance id
// and its damage handler. Before Setup the id is 0 and damage goes nowhere. Its collider is the one
// attacks touch; with none set it uses the first 2D collider on its object.
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "game/battle/units/hit/IDamageable.h"

namespace Orrin::Game::Quillon::Battle {

class DamageableCollision : public engine::Component, public IDamageable {
public:
    using DamageCallback = std::function<void(float amount)>;

    void Setup(std::int32_t damageableId, DamageCallback onDamage);
    std::int32_t DamageableId() const override { return damageableId_; }
    void TakeDamage(float amount) override;
    void SetColliderEnable(bool enable);

    void SetCollider(engine::Collider2D* collider) { collider_ = collider; }
    engine::Collider2D* Collider() const;

private:
    engine::Ref<engine::Collider2D> collider_;
    std::int32_t damageableId_ = 0;
    DamageCallback onDamage_;
};

} // namespace Orrin::Game::Quillon::Battle

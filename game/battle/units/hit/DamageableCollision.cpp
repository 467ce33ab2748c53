/*
 * Relays the damage of an attack to the handler given to Setup, under the id given with it.
 */
#include "game/battle/units/hit/DamageableCollision.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Orrin::Game::Quillon::Battle {

void DamageableCollision::Setup(std::int32_t damageableId, DamageCallback onDamage) {
    damageableId_ = damageableId;
    onDamage_ = std::move(onDamage);
}

// No health is kept here: the amount goes to the handler as given, zero or negative included, and
// repeated calls each pass through.
void DamageableCollision::TakeDamage(float amount) {
    if (onDamage_) {
        onDamage_(amount);
    }
}

engine::Collider2D* DamageableCollision::Collider() const {
    if (engine::Collider2D* set = collider_.Get()) {
        return set;
    }
    return GetComponent<engine::Collider2D>();
}

void DamageableCollision::SetColliderEnable(bool enable) {
    if (engine::Collider2D* collider = Collider()) {
        collider->SetEnabled(enable);
    }
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Turns one named animation event into the removal of the target; events with other names are
 * ignored.
 */
#include "game/battle/units/damagetext/DamageTextDestroyer.h"

namespace Orrin::Game::Quillon::Battle {

void DamageTextDestroyer::DestroyTarget() {
    if (engine::SceneObject* target = _destroyTarget.Get()) {
        engine::SceneObject::Destroy(*target);
    }
}

void DamageTextDestroyer::OnAnimationEvent(std::string_view name) {
    if (name == DestroyEvent) {
        DestroyTarget();
    }
}

} // namespace Orrin::Game::Quillon::Battle

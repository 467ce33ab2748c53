/*
 * Passes damage to the reactive property, whose subscribers update what is shown.
 */
#include "game/battle/units/damagetext/DamageTextState.h"

namespace Orrin::Game::Quillon::Battle {

void DamageTextState::SetDamage(int value) {
    damage_.SetValue(value);
}

void DamageTextState::Dispose() {
    damage_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

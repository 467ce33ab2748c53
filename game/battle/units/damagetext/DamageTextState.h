#pragma once
// One damage number's model: the damage it shows. Made by the damage-number factory and shared with
// the number's child scope; the presenter disposes it when the number goes.
#include "engine/reactive/ReactiveProperty.h"

namespace Orrin::Game::Quillon::Battle {

class DamageTextState {
public:
    // Starts at 0. A subscriber gets the current value at once, then each change.
    engine::ReactiveProperty<int>& Damage() { return damage_; }
    void SetDamage(int value);
    // Completes Damage; idempotent.
    void Dispose();

private:
    engine::ReactiveProperty<int> damage_{0};
};

} // namespace Orrin::Game::Quillon::Battle

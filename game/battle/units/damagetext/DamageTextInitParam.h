#pragma once
// What one damage number is made from: the damage of the hit, as a whole number, and the world
// position it pops up at (the target's). A plain value; the factory shares it with the number's
// child scope.
#include "engine/math/Vector3.h"

namespace Orrin::Game::Quillon::Battle {

class DamageTextInitParam {
public:
    DamageTextInitParam(int damage, engine::Vector3 worldPosition)
        : damage_(damage), worldPosition_(worldPosition) {}

    int Damage() const { return damage_; }
    engine::Vector3 WorldPosition() const { return worldPosition_; }

private:
    int damage_;
    engine::Vector3 worldPosition_;
};

} // namespace Orrin::Game::Quillon::Battle

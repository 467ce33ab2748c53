#pragma once
// What one enemy attack is made from: the object it is placed under (the main canvas's Player
// locator), the address of its asset and the damage it deals to what it touches (the attacking
// enemy's Power). Fixed at construction; the factory shares it with the attack's child scope. The
// parent is held weakly: it reads null once destroyed.
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyAttackInitParam {
public:
    EnemyAttackInitParam(engine::Transform* parent, std::string assetAddress, float damage)
        : parent_(parent), assetAddress_(std::move(assetAddress)), damage_(damage) {}

    engine::Transform* Parent() const { return parent_.Get(); }
    const std::string& AssetAddress() const { return assetAddress_; }
    float Damage() const { return damage_; }

private:
    engine::Ref<engine::Transform> parent_;
    std::string assetAddress_;
    float damage_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// What one hit effect is made from: the object it is placed under (the main canvas's Effect
// locator), the world position it shows at (the hit point; its z is dropped for the parent's plane)
// and the address of its asset. Fixed at construction; the factory shares it with the effect's child
// scope. The parent is held weakly: it reads null once destroyed.
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Orrin::Game::Quillon::Battle {

class HitEffectInitParam {
public:
    HitEffectInitParam(engine::Transform* parent, engine::Vector3 worldPosition, std::string assetAddress)
        : parent_(parent), worldPosition_(worldPosition), assetAddress_(std::move(assetAddress)) {}

    engine::Transform* Parent() const { return parent_.Get(); }
    engine::Vector3 WorldPosition() const { return worldPosition_; }
    const std::string& AssetAddress() const { return assetAddress_; }

private:
    engine::Ref<engine::Transform> parent_;
    engine::Vector3 worldPosition_;
    std::string assetAddress_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// What the player character is made from: the object its view is placed under (the main canvas's
// Player locator). Fixed at construction; the factory shares it with the player's child scope. The
// parent belongs to the canvas and is held weakly: it reads null once destroyed.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerInitParam {
public:
    explicit PlayerInitParam(engine::Transform* parent) : parent_(parent) {}

    engine::Transform* Parent() const { return parent_.Get(); }

private:
    engine::Ref<engine::Transform> parent_;
};

} // namespace Orrin::Game::Quillon::Battle

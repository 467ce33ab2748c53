#pragma once
// Builds the battle background into a canvas: the first world's picture at its own aspect, with a
// repeating material, carrying BattleBgView. MainCanvasTemplate puts it at the back of the
// battlefield, from under the lane panel's top up to the canvas's top; the background belongs to
// the parent given.
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class BattleBgView;

class BattleBgTemplate {
public:
    static constexpr std::string_view Name = "BattleBg";
    static constexpr int SceneBgId = 1; // shown until the battle picks its world's

    // Builds it centred `position` from the parent's centre, `height` tall and as wide as the
    // picture's aspect makes it.
    static BattleBgView& Build(engine::SceneObject& parent, engine::Vector2 position, float height);
};

} // namespace Orrin::Game::Quillon::Battle

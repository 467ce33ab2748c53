#pragma once
// Builds a card list window's sort button where the window's template places it: a square button
// faced with the sort button sprite, its order icon above the face, and the SortButtonView on the
// button's object with the two icons (rising, falling) loaded at once. The button belongs to the
// parent given; the window's scope registers the view it answers.
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class SortButtonView;

class SortButtonTemplate {
public:
    // Object names; tests and tools find the button by them.
    static constexpr std::string_view ButtonName = "SortButton";
    static constexpr std::string_view IconName = "SortIcon";

    // Canvas units. The icon keeps a margin inside the face.
    static constexpr engine::Vector2 ButtonSize{120.0f, 120.0f};
    static constexpr float IconInset = 14.0f;

    // `position` from the parent's centre; the icon shows the ascending order until the presenter
    // sets the state's.
    static SortButtonView& Build(engine::SceneObject& parent, engine::Vector2 position,
                                 engine::Vector2 size = ButtonSize);
};

} // namespace Orrin::Game::Quillon::Battle

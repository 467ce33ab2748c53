#pragma once
// The selectable card cell's object template: a card-sized slot plate that takes the taps and holds
// the card root the face is made under, and the disable mask (black at alpha 0.55) above the plate
// as its sibling, hidden at first. The root carries SelectCardView. Registered under Address by
// RegisterBattleAssets(); the windows give each cell its scale (1.5 in the card pickup).
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class SelectCardTemplate {
public:
    static constexpr std::string_view Address = "battle/SelectCard";
    static constexpr std::string_view RootName = "Cell";
    static constexpr std::string_view ButtonName = "Button";
    static constexpr std::string_view CardRootName = "CardRoot";
    static constexpr std::string_view DisableMaskName = "DisableMask";

    // The card face's size, so that the face fills the cell at scale 1.
    static constexpr engine::Vector2 Size{200.0f, 280.0f};
    static constexpr float DisableMaskAlpha = 0.55f;

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

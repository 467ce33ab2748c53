#pragma once
// The battle card's object template: a 160 x 224 rect root carrying BattleCardView; under it the
// card root with a front side (where the card face goes) and a back side turned 180 about y, each
// hiding while it faces away so a face-down card shows its back; and the activation spark above
// them. Registered under Address by RegisterBattleAssets().
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class BattleCardTemplate {
public:
    static constexpr std::string_view Address = "battle/BattleCard";
    static constexpr std::string_view CardRootName = "CardRoot";
    static constexpr std::string_view FrontName = "Front";
    static constexpr std::string_view BackName = "Back";
    static constexpr std::string_view ActivateParticleName = "ActivateParticle";
    static constexpr std::string_view CardBackSprite = "art/card_back";
    static constexpr std::string_view ActivateSparkSprite = "art/card_activate_spark";
    static constexpr engine::Vector2 Size{160.0f, 224.0f}; // four fifths of a grid cell: the lane fits

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

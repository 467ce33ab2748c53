#pragma once
// The thrown attacks' object templates, one per card chain and level at "attack/<chain>_<level>"
// (the addresses the cards' AttackAssetLabel names): a rect root on the PlayerAttack layer carrying
// PlayerAttackView, a kinematic body, its circular trigger and AttackCollision; under it the trail
// (level-tinted sparks left behind in the world; none for the thunder, which strikes in place) and
// the spinning image, drawn from "art/attack_<chain>_<level>". Registered by RegisterBattleAssets().
#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class PlayerAttackTemplate {
public:
    static constexpr auto Chains =
        std::to_array<std::string_view>({"sword", "arrow", "bomb", "boomerang", "thunder"});
    static constexpr int TopLevel = 5;
    static constexpr std::string_view ImageName = "Image";
    static constexpr std::string_view TrailName = "Trail";
    // Canvas units; 1 world unit is 192 of them.
    static constexpr engine::Vector2 Size{128.0f, 128.0f};
    static constexpr float ColliderRadius = 46.0f;

    static std::string Address(std::string_view chain, int level);
    static std::string SpriteAddress(std::string_view chain, int level);
    // Builds the attack of that chain and level (its art missing: a plain level-tinted disc).
    static engine::SceneObject& Build(engine::TemplateContext& context, std::string_view chain, int level);
    // Every chain at every level.
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

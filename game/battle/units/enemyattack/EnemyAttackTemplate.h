#pragma once
// The enemy attack's object template: a rectangle on the EnemyAttack layer carrying EnemyAttackView,
// a kinematic body, a trigger box and its AttackCollision, and the claw-slash image with a red glow.
// It sits at local (0, 0) of its parent, so an attack lands on the player locator's centre.
// Registered under Address by RegisterBattleAssets(); the battle flow passes Address for every
// enemy's swing.
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class EnemyAttackTemplate {
public:
    static constexpr std::string_view Address = "battle/EnemyAttack";
    static constexpr std::string_view ImageName = "Image";
    static constexpr std::string_view SlashSprite = "art/enemy_attack_slash";
    // Canvas units: the rectangle and the slash drawn over it, and the trigger box inside it.
    static constexpr engine::Vector2 Size{200.0f, 200.0f};
    static constexpr engine::Vector2 ColliderSize{150.0f, 150.0f};

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

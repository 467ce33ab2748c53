#pragma once
// The enemies' object templates, one per kind of enemy, each registered under the address its
// EnemyMaster row names ("enemy/<name>"): a rect root carrying EnemyView, its damageable box collider
// on the Enemy layer, the shadow, the aim point, the character (its pose with an idle animation and
// the white silhouette that flashes over it) and the enemy HP gauge above the head.
#include <array>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

// One kind of enemy's looks: its name (the address is AddressPrefix + Name), the pose it shows, whether
// it flies (a hover instead of a squash, and a shadow left on the ground far below) and the width of
// its shadow in canvas units.
struct EnemyKind {
    std::string_view Name;
    std::string_view Pose;
    bool Flies;
    float ShadowWidth;
};

class EnemyTemplate {
public:
    static constexpr std::string_view AddressPrefix = "enemy/";
    static constexpr std::string_view ShadowSprite = "art/enemy_shadow";

    static constexpr std::string_view RootName = "Enemy";
    static constexpr std::string_view ShadowName = "Shadow";
    static constexpr std::string_view AimPointName = "Root";
    static constexpr std::string_view CharaRootName = "CharaRoot";
    static constexpr std::string_view CharaName = "Chara";
    static constexpr std::string_view DamageMaskName = "DamageMask";
    static constexpr std::string_view IdleStateName = "Idle";

    // Every shipped kind, in the master table's order.
    static constexpr std::array<EnemyKind, 10> Kinds{{
        {"slime", "art/enemy_slime_body", false, 150.0f},
        {"bat", "art/enemy_bat", true, 120.0f},
        {"mushroom", "art/enemy_mushroom_body", false, 110.0f},
        {"goblin", "art/enemy_goblin_body", false, 100.0f},
        {"wolf", "art/enemy_wolf_body", false, 170.0f},
        {"ghost", "art/enemy_ghost", true, 110.0f},
        {"skeleton", "art/enemy_skeleton_body", false, 100.0f},
        {"harpy", "art/enemy_harpy", true, 150.0f},
        {"golem", "art/enemy_golem_body", false, 190.0f},
        {"dragon", "art/enemy_dragon", true, 210.0f},
    }};

    // The size of a character whose pose cannot be read (the prototype loads no art).
    static constexpr engine::Vector2 FallbackSize{160.0f, 160.0f};
    // The collider covers this share of the character's rectangle.
    static constexpr float ColliderShare = 0.8f;
    // The gauge's centre stands this far above the character's top edge.
    static constexpr float GaugeGap = 22.0f;
    // A flyer's shadow lies this far below its feet, at this opacity.
    static constexpr float SkyShadowDrop = 260.0f;
    static constexpr float SkyShadowAlpha = 0.55f;

    static std::string AddressOf(const EnemyKind& kind) {
        return std::string(AddressPrefix) + std::string(kind.Name);
    }
    // The kind's idle loop for the character: a squash on the spot, or a hover for a flyer.
    static engine::AnimatorController IdleAnimation(bool flies, float height);
    static engine::SceneObject& Build(engine::TemplateContext& context, const EnemyKind& kind);
    // Adds every kind's template to the catalogue under its address.
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

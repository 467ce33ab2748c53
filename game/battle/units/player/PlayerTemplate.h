#pragma once
// The player character's object template: a rect root on the Player physics layer carrying
// PlayerView, the body's collider (what enemy attacks touch) and a kinematic body; under it the
// character root at local zero (shaken on a hit), holding the animated character (Idle, Attack,
// Walk and Dead from generated art) with its white damage overlay, and the player's HP gauge over
// the head. The root's pivot is at the feet, so the character stands on its parent's centre.
// Registered under Address by RegisterBattleAssets().
#include <array>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
struct AnimatorController;
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class PlayerTemplate {
public:
    static constexpr std::string_view Address = "battle/Player";
    static constexpr std::string_view RootName = "Player";
    static constexpr std::string_view CharaRootName = "CharaRoot";
    static constexpr std::string_view CharaName = "Chara";
    static constexpr std::string_view DamageMaskName = "DamageMask";

    // Canvas units. The character's art is drawn at this size, its feet at the bottom centre.
    static constexpr engine::Vector2 Size{200.0f, 240.0f};
    static constexpr engine::Vector2 ColliderSize{110.0f, 190.0f};
    static constexpr engine::Vector2 ColliderOffset{0.0f, 100.0f}; // from the feet
    static constexpr float GaugeCentreAboveFeet = 262.0f;

    // One sprite per pose frame, by catalogue address.
    static constexpr std::string_view IdleSprite = "art/player_idle";
    static constexpr std::string_view AttackWindUpSprite = "art/player_attack_1";
    static constexpr std::string_view AttackSlashSprite = "art/player_attack_2";
    static constexpr std::string_view WalkSprite1 = "art/player_walk_1";
    static constexpr std::string_view WalkSprite2 = "art/player_walk_2";
    static constexpr std::string_view DeadSprite = "art/player_dead";
    static constexpr std::array<std::string_view, 6> Sprites{
        IdleSprite, AttackWindUpSprite, AttackSlashSprite, WalkSprite1, WalkSprite2, DeadSprite};

    // Clip lengths in seconds; Idle and Walk loop, Attack and Dead hold their last frame.
    static constexpr float IdleDuration = 1.2f;
    static constexpr float AttackDuration = 0.42f;
    static constexpr float WalkDuration = 0.5f;
    static constexpr float DeadDuration = 0.5f;

    // The character's four animator states, with their sprites loaded from the catalogue (a
    // sprite that cannot be loaded shows as the placeholder), held by `art`'s template; without
    // art when `art` is null.
    static engine::AnimatorController Controller(const engine::TemplateContext* art);

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

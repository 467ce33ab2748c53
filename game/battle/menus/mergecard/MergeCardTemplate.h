#pragma once
// The merge card cell's object template: a rectangle of the card face's size that carries the drag
// object with its trigger box on the drag layer and MergeCardView, holding (back to front) the cyan
// glow shown while the cell has a merge partner, a soft shadow, the card root the face fills, the
// black mask that dims a cell that cannot take the dragged card, the white burst of a merge and the
// "LV UP" that rises over a merged cell. Registered under Address by RegisterBattleAssets().
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class MergeCardTemplate {
public:
    static constexpr std::string_view Address = "battle/MergeCard";
    static constexpr std::string_view RootName = "MergeCard";
    static constexpr std::string_view MergeableParticleName = "MergeableGlow";
    static constexpr std::string_view ShadowName = "Shadow";
    static constexpr std::string_view CardRootName = "CardRoot";
    static constexpr std::string_view DisableMaskName = "DisableMask";
    static constexpr std::string_view MergeParticleName = "MergeBurst";
    static constexpr std::string_view LevelUpName = "LevelUp";
    static constexpr std::string_view LevelUpLabelName = "Label";
    static constexpr std::string_view LevelUpClipName = "Rise";

    // Canvas units: the card face's size.
    static constexpr engine::Vector2 Size{200.0f, 280.0f};
    static constexpr engine::Vector2 ShadowOffset{6.0f, -8.0f};
    static constexpr float ShadowAlpha = 0.35f;
    static constexpr float DisableMaskAlpha = 0.55f;
    // The glow's halo, drawn around the card's centre and breathing once every GlowPeriod seconds.
    static constexpr float GlowSize = 360.0f;
    static constexpr float GlowPeriod = 1.2f;
    // The burst is built at 1/70 of its drawn size: the view scales it 70 times the face's scale.
    static constexpr float MergeParticleUnit = 1.0f / 70.0f;
    // The "LV UP" plate: its size, where it starts over the card and how far it rises.
    static constexpr engine::Vector2 LevelUpSize{200.0f, 80.0f};
    static constexpr float LevelUpStartY = 20.0f;
    static constexpr float LevelUpRise = 110.0f;
    static constexpr float LevelUpDuration = 0.9f;

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
    // The plate's one clip: a pop, a rise that slows, and a fade over its last part; it holds its
    // last (invisible) sample until the object is switched on again.
    static engine::AnimatorController LevelUpAnimation();
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The hit effect's object template: a point root carrying HitEffectView and, switched off until it
// plays, an orange burst of three one-shot particle systems: a widening ring (the main system, the
// last to end, reporting its stop to the controller), a white-hot flash and sparks flying out.
// Nothing loops, so the effect always ends. Registered under Address by RegisterBattleAssets(); the
// player attack passes Address for every counted hit.
#include <string_view>

namespace engine {
class SceneObject;
class TemplateContext;
} // namespace engine

namespace Orrin::Game::Quillon::Battle {

class HitEffectTemplate {
public:
    static constexpr std::string_view Address = "battle/HitEffect";
    static constexpr std::string_view ParticleName = "Particle";
    static constexpr std::string_view FlashName = "Flash";
    static constexpr std::string_view SparksName = "Sparks";
    static constexpr std::string_view SparkSprite = "art/hit_spark";
    static constexpr std::string_view BurstSprite = "art/hit_burst";
    static constexpr std::string_view RingSprite = "art/hit_ring";
    // How long the ring lives; every other particle is gone before it, and so is the effect after it.
    static constexpr float Lifetime = 0.55f;

    static engine::SceneObject& Build(engine::TemplateContext& context);
    static void Register();
};

} // namespace Orrin::Game::Quillon::Battle

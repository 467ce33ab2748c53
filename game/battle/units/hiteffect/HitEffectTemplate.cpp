#include "game/battle/units/hiteffect/HitEffectTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/fx/ColorGradient.h"
#include "engine/fx/LifetimeCurve.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/hiteffect/HitEffectView.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

engine::SceneObject& Point(std::string_view name, engine::SceneObject& parent, bool active) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent, active);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

// A one-shot system: every particle comes from its bursts, and it never loops.
engine::ParticleSystem& OneShot(engine::SceneObject& object, std::shared_ptr<const engine::Sprite> sprite) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    auto& main = system.Main();
    main.looping = false;
    main.playOnAwake = false;
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    system.Emission().rateOverTime = engine::MinMaxRange(0.0f);
    auto& renderer = object.AddComponent<engine::ParticleRenderer>();
    renderer.SetSprite(sprite ? std::move(sprite) : engine::ParticleRenderer::SoftDot());
    return system;
}

// Orange sparks flying out of the hit and fading to a deep red. Distances in canvas units.
void AddSparks(engine::ParticleSystem& system) {
    auto& main = system.Main();
    main.duration = 0.1f;
    main.startLifetime = engine::MinMaxRange(0.22f, 0.42f);
    main.startSpeed = engine::MinMaxRange(420.0f, 900.0f);
    main.startSize = engine::MinMaxRange(30.0f, 56.0f);
    main.startColor = engine::Color(1.0f, 0.72f, 0.25f, 1.0f);
    main.maxParticles = 32;
    system.Emission().bursts = {{0.0f, 16}, {0.05f, 6}};
    system.Shape().kind = engine::ParticleShapeKind::Circle;
    system.Shape().radius = 18.0f;
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f, 1.0f, 0.9f, 1.0f)},
                               {0.45f, engine::Color(1.0f, 0.75f, 0.35f, 0.95f)},
                               {1.0f, engine::Color(0.9f, 0.25f, 0.05f, 0.0f)}});
    system.OverLifetime().sizeOverLifetime = engine::LifetimeCurve({{0.0f, 1.0f}, {1.0f, 0.2f}});
}

// One star-shaped flash that swells and fades at once.
void AddFlash(engine::ParticleSystem& system) {
    auto& main = system.Main();
    main.duration = 0.05f;
    main.startLifetime = engine::MinMaxRange(0.16f);
    main.startSpeed = engine::MinMaxRange(0.0f);
    main.startSize = engine::MinMaxRange(230.0f);
    main.startColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    main.maxParticles = 1;
    system.Emission().bursts = {{0.0f, 1}};
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                               {0.5f, engine::Color(1.0f, 0.85f, 0.6f, 0.85f)},
                               {1.0f, engine::Color(1.0f, 0.55f, 0.2f, 0.0f)}});
    system.OverLifetime().sizeOverLifetime =
        engine::LifetimeCurve({{0.0f, 0.55f}, {0.3f, 1.05f}, {1.0f, 1.2f}});
}

// A ring that widens past the flash and outlasts the sparks.
void AddRing(engine::ParticleSystem& system) {
    auto& main = system.Main();
    main.duration = 0.05f;
    main.startLifetime = engine::MinMaxRange(HitEffectTemplate::Lifetime);
    main.startSpeed = engine::MinMaxRange(0.0f);
    main.startSize = engine::MinMaxRange(300.0f);
    main.startColor = engine::Color(1.0f, 0.8f, 0.4f, 1.0f);
    main.maxParticles = 1;
    system.Emission().bursts = {{0.0f, 1}};
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f, 0.95f, 0.8f, 0.95f)},
                               {0.4f, engine::Color(1.0f, 0.7f, 0.3f, 0.55f)},
                               {1.0f, engine::Color(1.0f, 0.45f, 0.1f, 0.0f)}});
    system.OverLifetime().sizeOverLifetime =
        engine::LifetimeCurve({{0.0f, 0.25f}, {0.4f, 0.9f}, {1.0f, 1.1f}});
}

} // namespace

engine::SceneObject& HitEffectTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot("HitEffect");
    engine::RectTransform& rootRect = *root.GetRectTransform();
    rootRect.SetAnchorMin({0.5f, 0.5f});
    rootRect.SetAnchorMax({0.5f, 0.5f});
    rootRect.SetPivot({0.5f, 0.5f});
    rootRect.SetSizeDelta({0.0f, 0.0f});
    auto& view = root.AddComponent<HitEffectView>();

    // Off until the controller plays it. The ring is the main system and the last to end, so its
    // stop is the effect's end; the flash and then the sparks are drawn over it, played with it.
    engine::SceneObject& particleObject = Point(ParticleName, root, false);
    // The art is held by the template, so every burst shares one load of each sprite; the
    // prototype never shows and loads none.
    auto art = [&context](std::string_view address) {
        return context.IsPrototype() ? nullptr : context.LoadAsset<engine::Sprite>(address);
    };
    AddRing(OneShot(particleObject, art(RingSprite)));
    engine::SceneObject& flashObject = Point(FlashName, particleObject, true);
    AddFlash(OneShot(flashObject, art(BurstSprite)));
    engine::SceneObject& sparksObject = Point(SparksName, particleObject, true);
    AddSparks(OneShot(sparksObject, art(SparkSprite)));
    auto& particle = particleObject.AddComponent<ParticleController>();
    particle.UseOwnParticleSystem();

    view.SetFields(&particle);
    return root;
}

void HitEffectTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), &Build);
}

} // namespace Orrin::Game::Quillon::Battle

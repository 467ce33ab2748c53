/*
 * Builds the object tree of a battle card and registers the builder under its address. Moves and
 * scaling act on the root and turning acts on the card root below it, so the spark, a child of the
 * root, follows the card without flipping with it. Build adds the view first and hands it the
 * finished parts at the end.
 */
#include "game/battle/flow/card/BattleCardTemplate.h"

#include <memory>
#include <string>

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
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/flow/card/BattleCardView.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Shown where the card-back art is missing, so a face-down card still reads as one.
const engine::Color BackFallback(0.13f, 0.12f, 0.40f, 1.0f);

// The hiding canvas group makes the flip work without any switching code: with the card root at 0
// the back, turned by 180, faces away and hides; with the card root at 180 the back has turned 360
// and shows while the front hides.
engine::RectTransform& Side(engine::SceneObject& parent, std::string_view name) {
    engine::SceneObject& side = engine::SceneObject::CreateUI(std::string(name), &parent);
    side.AddComponent<engine::ui::CanvasGroup>().SetHideWhenFacingAway(true);
    return HudBuilder::Stretch(side);
}

// A short golden burst around the card: sparks fly outward, shrink and fade.
engine::ParticleSystem& AddActivateBurst(engine::SceneObject& object,
                                         std::shared_ptr<const engine::Sprite> spark) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    auto& main = system.Main();
    // Only emission ends at 0.5: the second burst at 0.08 can hold sparks that live 0.6, so the
    // last one is gone by 0.68 seconds.
    main.duration = 0.5f;
    main.looping = false;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxRange(0.35f, 0.6f);
    main.startSpeed = engine::MinMaxRange(180.0f, 420.0f);
    main.startSize = engine::MinMaxRange(28.0f, 56.0f);
    main.startColor = engine::Color(1.0f, 0.9f, 0.55f, 1.0f);
    // World space leaves the sparks where they were born. The card departs for the graveyard about
    // 0.22 seconds after activating, while sparks are still alive, and would otherwise drag them
    // along.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // One play emits 26 + 10 = 36 sparks, well below this cap.
    main.maxParticles = 64;
    // No steady stream; the sparks come from the two bursts alone.
    system.Emission().rateOverTime = engine::MinMaxRange(0.0f);
    system.Emission().bursts = {{0.0f, 26}, {0.08f, 10}};
    system.Shape().kind = engine::ParticleShapeKind::Circle;
    // Slightly less than half the card's width of 160, so sparks are born within its side edges
    // and fly out past them.
    system.Shape().radius = 70.0f;
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                               {0.6f, engine::Color(1.0f, 0.8f, 0.4f, 0.8f)},
                               {1.0f, engine::Color(1.0f, 0.5f, 0.1f, 0.0f)}});
    system.OverLifetime().sizeOverLifetime = engine::LifetimeCurve({{0.0f, 1.0f}, {1.0f, 0.25f}});
    auto& renderer = object.AddComponent<engine::ParticleRenderer>();
    renderer.SetSprite(spark ? std::move(spark) : engine::ParticleRenderer::SoftDot());
    return system;
}

} // namespace

engine::SceneObject& BattleCardTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot("BattleCard");
    engine::RectTransform& rootRect = *root.GetRectTransform();
    // With both anchors at one point the size delta is the card's real size, and an anchored
    // position of zero is the parent's centre, from which the pile offsets count.
    rootRect.SetAnchorMin({0.5f, 0.5f});
    rootRect.SetAnchorMax({0.5f, 0.5f});
    rootRect.SetPivot({0.5f, 0.5f});
    rootRect.SetSizeDelta(Size);
    auto& view = root.AddComponent<BattleCardView>();

    engine::SceneObject& cardRoot = engine::SceneObject::CreateUI(std::string(CardRootName), &root);
    engine::RectTransform& cardRootRect = HudBuilder::Stretch(cardRoot);
    engine::RectTransform& front = Side(cardRoot, FrontName);
    engine::RectTransform& back = Side(cardRoot, BackName);
    back.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    std::shared_ptr<const engine::Sprite> backSprite = HudBuilder::InstanceSprite(context, CardBackSprite);
    auto& backImage = HudBuilder::Picture(back.GetSceneObject(), backSprite);
    if (!backSprite) {
        backImage.SetColor(BackFallback);
    }

    // Drawn after the card root, so the sparks go over the card; it starts off and the controller
    // switches it on when it plays.
    engine::SceneObject& particleObject =
        engine::SceneObject::CreateUI(std::string(ActivateParticleName), &root, false);
    HudBuilder::Stretch(particleObject);
    AddActivateBurst(particleObject, HudBuilder::InstanceSprite(context, ActivateSparkSprite));
    // The controller goes on the same object as the burst, which is added first so that there is a
    // system for it to take over.
    auto& particle = particleObject.AddComponent<ParticleController>();
    particle.UseOwnParticleSystem();

    // The view's OnCreate reads the particle's scale through this reference, so it has to be set
    // before that runs.
    view.SetFields(cardRootRect, front, particle);
    return root;
}

void BattleCardTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), &Build);
}

} // namespace Orrin::Game::Quillon::Battle

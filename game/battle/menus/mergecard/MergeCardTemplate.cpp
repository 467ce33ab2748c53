/*
 * Builds the merge card cell in code and registers the builder under the template's address. Build
 * creates the root with its pointer and collision parts, then adds the children from back to
 * front, since sibling order decides what covers what. The two particle helpers only configure
 * their systems; nothing plays until the controllers or the view start it. The finished parts are
 * handed to MergeCardView at the end, once all of them exist.
 */
#include "game/battle/menus/mergecard/MergeCardTemplate.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/fx/ColorGradient.h"
#include "engine/fx/LifetimeCurve.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/battle/menus/drag/DragObject.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/menus/mergecard/MergeCardView.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Falls back to the soft dot when no sprite is given, so the renderer has a picture either way.
engine::ParticleRenderer& AddRenderer(engine::SceneObject& object,
                                      std::shared_ptr<const engine::Sprite> sprite) {
    auto& renderer = object.AddComponent<engine::ParticleRenderer>();
    renderer.SetSprite(sprite ? std::move(sprite) : engine::ParticleRenderer::SoftDot());
    return renderer;
}

// One cyan halo at a time around the card's centre, swelling and fading over each cycle, so the
// cell seems to breathe while it plays. Its particles move with the cell (a scrolled list).
void AddMergeableGlow(engine::SceneObject& object, std::shared_ptr<const engine::Sprite> glow) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    auto& main = system.Main();
    // Period and lifetime are equal and each cycle emits one particle, so a halo ends just as the
    // next begins. Changing one without the other would leave gaps or overlapping halos.
    main.duration = MergeCardTemplate::GlowPeriod;
    main.looping = true;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxRange(MergeCardTemplate::GlowPeriod);
    main.startSpeed = engine::MinMaxRange(0.0f);
    main.startSize = engine::MinMaxRange(MergeCardTemplate::GlowSize);
    main.startColor = engine::Color(0.45f, 0.95f, 1.0f, 1.0f);
    main.simulationSpace = engine::ParticleSimulationSpace::Local;
    // One halo is alive at a time; the second place covers the moment of the loop where the old
    // and the new one may meet.
    main.maxParticles = 2;
    // No steady emission: the single burst at time 0 of each cycle is the only source.
    system.Emission().rateOverTime = engine::MinMaxRange(0.0f);
    system.Emission().bursts = {{0.0f, 1}};
    system.Shape().kind = engine::ParticleShapeKind::Point;
    // First and last keys are equal here and in the size curve, so the loop shows no jump. The
    // halo swells from 324 units (0.9 of 360) to 360 at 0.6 s and shrinks back to 324 at 1.2 s.
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.35f)},
                               {0.5f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                               {1.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.35f)}});
    system.OverLifetime().sizeOverLifetime =
        engine::LifetimeCurve({{0.0f, 0.9f}, {0.5f, 1.0f}, {1.0f, 0.9f}});
    AddRenderer(object, std::move(glow));
}

// A short white burst: sparks fly out of the card and fade. Built small: the view scales it.
void AddMergeBurst(engine::SceneObject& object, std::shared_ptr<const engine::Sprite> spark) {
    // Lengths and speeds are written in drawn units and multiplied by Unit, as the view enlarges
    // the burst 70 times. The radius of 60 is stored as about 0.857 and is 60 again at face scale
    // 1. A length added without Unit would come out 70 times too large.
    constexpr float Unit = MergeCardTemplate::MergeParticleUnit;
    auto& system = object.AddComponent<engine::ParticleSystem>();
    auto& main = system.Main();
    main.duration = 0.6f;
    main.looping = false;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxRange(0.4f, 0.7f);
    main.startSpeed = engine::MinMaxRange(160.0f * Unit, 460.0f * Unit);
    main.startSize = engine::MinMaxRange(30.0f * Unit, 64.0f * Unit);
    main.startColor = engine::Color::White();
    // Sparks already in flight keep their own course if the cell moves.
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // Above the 42 sparks of the two bursts (30 + 12), so none is dropped. The last one is gone by
    // 0.8 s: emitted at 0.1 s, living at most 0.7 s.
    main.maxParticles = 64;
    system.Emission().rateOverTime = engine::MinMaxRange(0.0f);
    system.Emission().bursts = {{0.0f, 30}, {0.1f, 12}};
    system.Shape().kind = engine::ParticleShapeKind::Circle;
    system.Shape().radius = 60.0f * Unit;
    system.OverLifetime().colorOverLifetime =
        engine::ColorGradient({{0.0f, engine::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                               {0.6f, engine::Color(0.9f, 0.97f, 1.0f, 0.8f)},
                               {1.0f, engine::Color(0.8f, 0.92f, 1.0f, 0.0f)}});
    system.OverLifetime().sizeOverLifetime = engine::LifetimeCurve({{0.0f, 1.0f}, {1.0f, 0.3f}});
    AddRenderer(object, std::move(spark));
}

} // namespace

// Key times are in seconds and must stay in ascending order. LevelUpDuration closes each curve, so
// it has to remain above 0.55, the latest fixed key.
engine::AnimatorController MergeCardTemplate::LevelUpAnimation() {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    engine::AnimationClip clip;
    clip.name = std::string(LevelUpClipName);
    clip.duration = LevelUpDuration;
    clip.loop = false;
    // Pops from half size to 1.2 within 0.12 s, then settles at full size by 0.25 s; X and Y share
    // the curve, so the plate keeps its proportions.
    const AnimationCurve scale =
        AnimationCurve::Smooth({{0.0f, 0.5f}, {0.12f, 1.2f}, {0.25f, 1.0f}, {LevelUpDuration, 1.0f}});
    clip.curves.push_back({AnimatedProperty::ScaleX, scale});
    clip.curves.push_back({AnimatedProperty::ScaleY, scale});
    // Covers 60% of the rise in the first third of the time: from 20 to 86 in 0.3 s, then on to
    // 130 by 0.9 s. The first key equals the height at which Build places the label, so the plate
    // does not jump when the clip starts.
    clip.curves.push_back({AnimatedProperty::PositionY,
                           AnimationCurve::Smooth({{0.0f, LevelUpStartY},
                                                   {0.3f, LevelUpStartY + LevelUpRise * 0.6f},
                                                   {LevelUpDuration, LevelUpStartY + LevelUpRise}})});
    // Opaque until 0.55 s, then a straight fade: about half is left at 0.725 s.
    clip.curves.push_back({AnimatedProperty::ColorA,
                           AnimationCurve::Linear({{0.0f, 1.0f}, {0.55f, 1.0f}, {LevelUpDuration, 0.0f}})});

    engine::AnimatorController controller;
    controller.name = "MergeCardLevelUp";
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({std::string(LevelUpClipName), std::move(clip), 1.0f});
    controller.layers.push_back(std::move(layer));
    return controller;
}

// The order in which children are created here is the drawing order; moving a block changes what
// it covers.
engine::SceneObject& MergeCardTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot(std::string(RootName));
    root.SetLayer(BattleLayers::DragObject);
    root.GetRectTransform()->SetSizeDelta(Size);
    // The list's grid keeps each cell at the face's size.
    auto& layout = root.AddComponent<engine::ui::LayoutElement>();
    layout.SetPreferredWidth(Size.x);
    layout.SetPreferredHeight(Size.y);
    // An unseen sheet over the whole cell takes the pointer for the drag object.
    auto& hit = root.AddComponent<engine::ui::Image>();
    // Alpha 0 hides the sheet, while the raycast flag below keeps it a pointer target.
    hit.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    hit.SetRaycastTarget(true);
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    // A trigger reports overlaps without pushing, so cells can be dragged across each other.
    collider.SetIsTrigger(true);
    collider.SetSize(Size);
    auto& drag = root.AddComponent<DragObject>();
    drag.SetFields(&collider);

    // The prototype is never drawn, so only instances hold the art. The particle objects start off:
    // their controllers switch them on when they play.
    engine::SceneObject& glowObject =
        engine::SceneObject::CreateUI(std::string(MergeableParticleName), &root, false);
    HudBuilder::Stretch(glowObject);
    AddMergeableGlow(glowObject, HudBuilder::InstanceSprite(context, HudArt::MergeCardGlow));
    auto& mergeable = glowObject.AddComponent<ParticleController>();
    mergeable.UseOwnParticleSystem();

    // Same size as the face but shifted, so only a strip 6 units wide at the right and 8 high at
    // the bottom shows beside the card root above it.
    auto& shadow =
        HudBuilder::Picture(HudBuilder::Place(ShadowName, root, ShadowOffset, Size),
                            HudBuilder::InstanceSprite(context, HudArt::Mask), engine::ui::ImageType::Sliced);
    shadow.SetColor({0.0f, 0.0f, 0.0f, ShadowAlpha});

    engine::SceneObject& cardRoot = HudBuilder::Stretched(CardRootName, root);

    // Created after the card root, so it lies over the face. Where its sprite is opaque, black at
    // 0.55 leaves the face 45% of its brightness.
    auto& mask =
        HudBuilder::Picture(HudBuilder::Stretched(DisableMaskName, root),
                            HudBuilder::InstanceSprite(context, HudArt::Mask), engine::ui::ImageType::Sliced);
    mask.SetColor({0.0f, 0.0f, 0.0f, DisableMaskAlpha});
    // Off at first, in keeping with a state that starts at Idling.
    mask.SetEnabled(false);

    // Comes after the mask, so the sparks are drawn over the card and are not dimmed.
    engine::SceneObject& burstObject =
        engine::SceneObject::CreateUI(std::string(MergeParticleName), &root, false);
    HudBuilder::Stretch(burstObject);
    AddMergeBurst(burstObject, HudBuilder::InstanceSprite(context, HudArt::MergeCardBurst));
    auto& burst = burstObject.AddComponent<ParticleController>();
    burst.UseOwnParticleSystem();

    // The plate object takes the merge's scale; its label carries the animation, which starts over
    // each time the object is switched on.
    engine::SceneObject& levelUp = HudBuilder::Stretched(LevelUpName, root);
    // The clip animates the label's own scale and height. Keeping it on a child leaves the
    // parent's scale free for the view; on one object the clip would overwrite it.
    engine::SceneObject& label =
        HudBuilder::Place(LevelUpLabelName, levelUp, {0.0f, LevelUpStartY}, LevelUpSize);
    HudBuilder::Picture(label, HudBuilder::InstanceSprite(context, HudArt::MergeCardLevelUp));
    label.AddComponent<engine::Animator>().SetController(LevelUpAnimation());
    // Off until a merge, or the animation would play as soon as the cell appears.
    levelUp.SetActive(false);

    auto& view = root.AddComponent<MergeCardView>();
    // The burst and the glow are both ParticleController, so swapping these two arguments would
    // still compile and exchange the effects.
    view.SetFields(&drag, &mask, cardRoot.GetRectTransform(), &burst, &mergeable, &levelUp);
    return root;
}

// Has to run before a cell is requested by Address; Build itself runs only when the template is
// needed.
void MergeCardTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), &Build);
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Builds the player's object tree and the animator controller that moves it. Build makes the root
 * with its view, body and collider, then the shaken character root, the animated character inside
 * it and the damage overlay inside that, and finally the gauge, before giving the view its
 * references. Controller supplies the four clips, each completed by DriveRest so that switching
 * between them leaves no trace. The art follows one path: sprites loaded for the clips also give
 * the image its first pose and the overlay its silhouettes.
 */
#include "game/battle/units/player/PlayerTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/hud/HpGaugeTemplate.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/player/PlayerAnimation.h"
#include "game/battle/units/player/PlayerView.h"
#include "game/battle/units/player/SilhouetteImage.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using Key = engine::AnimationCurve::Key;

// Held by the template, so every knight built from it shares one load of each pose.
std::shared_ptr<const engine::Sprite> LoadSprite(const engine::TemplateContext& context,
                                                 std::string_view address) {
    // A failed load still yields a sprite, so with art every pose frame has something to draw.
    if (auto sprite = context.LoadAsset<engine::Sprite>(address)) {
        return sprite;
    }
    return engine::Sprite::Placeholder(std::string(address)); // the load has logged why
}

// Every clip drives the same properties, so a pose never keeps what the one before it left
// (a state whose clip has no curve for a property leaves that property as it was).
void DriveRest(engine::AnimationClip& clip) {
    // This list has to name every property that some clip animates. A property used by one clip
    // and left out here would keep its last value when another clip starts.
    const AnimatedProperty driven[] = {AnimatedProperty::PositionX, AnimatedProperty::PositionY,
                                       AnimatedProperty::ScaleX, AnimatedProperty::ScaleY,
                                       AnimatedProperty::RotationZ};
    for (AnimatedProperty property : driven) {
        bool found = false;
        for (const engine::AnimationCurveBinding& binding : clip.curves) {
            found = found || binding.property == property;
        }
        if (!found) {
            // Rest is the untouched pose: scale 1, position and rotation 0. Idle has curves for
            // both scales, so it gains PositionX, PositionY and RotationZ at 0.
            const float rest =
                property == AnimatedProperty::ScaleX || property == AnimatedProperty::ScaleY ? 1.0f : 0.0f;
            clip.curves.push_back({property, AnimationCurve::Linear({{0.0f, rest}})});
        }
    }
}

engine::AnimatorState State(PlayerAnimation animation, float duration, bool loop,
                            std::vector<engine::AnimationCurveBinding> curves,
                            std::vector<engine::SpriteKey> frames) {
    engine::AnimatorState state;
    // The enum value indexes the name table, so the names must stay in the order of the
    // enumerators. The layer's default state is named from the same table.
    state.name = std::string(PlayerAnimationNames[static_cast<std::size_t>(animation)]);
    state.clip.name = state.name;
    state.clip.duration = duration;
    state.clip.loop = loop;
    state.clip.curves = std::move(curves);
    state.clip.spriteFrames = std::move(frames);
    // Has to follow the curve assignment above, which would otherwise replace the rest curves it
    // adds.
    DriveRest(state.clip);
    return state;
}

// With both anchors on one point, the size delta is the full size. The pivot at the bottom centre
// makes scale and rotation work from the feet: Idle's 1.03 on a height of 240 lifts the head by
// 7.2 units while the feet stay put.
engine::RectTransform& FeetAnchored(engine::SceneObject& object, engine::Vector2 size) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetAnchorMax({0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

} // namespace

engine::AnimatorController PlayerTemplate::Controller(const engine::TemplateContext* art) {
    // Without art every frame keeps its time but holds a null sprite, so states, curves and
    // lengths are the same either way.
    auto sprite = [art](std::string_view address) {
        return art ? LoadSprite(*art, address) : std::shared_ptr<const engine::Sprite>();
    };
    // Loaded once and used by both Idle and the last attack frame, so the attack settles on the
    // very sprite Idle starts with.
    const auto idle = sprite(IdleSprite);
    // Only the closing keys use this length, bringing both attack curves back to 0 at the clip's
    // end. The other keys are fixed times, the latest being the idle sprite at 0.34, so the
    // duration has to stay above that.
    const float T = AttackDuration;
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = std::string(PlayerAnimationNames[static_cast<std::size_t>(PlayerAnimation::Idle)]);
    // Breathing: the body rises a little and narrows, from the feet.
    layer.states.push_back(
        State(PlayerAnimation::Idle, IdleDuration, true,
              {{AnimatedProperty::ScaleY,
                AnimationCurve::Smooth({{0.0f, 1.0f}, {IdleDuration / 2.0f, 1.03f}, {IdleDuration, 1.0f}})},
               {AnimatedProperty::ScaleX,
                AnimationCurve::Smooth({{0.0f, 1.0f}, {IdleDuration / 2.0f, 0.99f}, {IdleDuration, 1.0f}})}},
              {{0.0f, idle}}));
    // Wind up with the sword raised and leaning back, slash forward with a lunge, settle.
    layer.states.push_back(State(
        PlayerAnimation::Attack, T, false,
        {{AnimatedProperty::PositionX,
          AnimationCurve::Smooth({{0.0f, 0.0f}, {0.1f, -8.0f}, {0.18f, 22.0f}, {0.3f, 14.0f}, {T, 0.0f}})},
         {AnimatedProperty::RotationZ,
          AnimationCurve::Smooth({{0.0f, 0.0f}, {0.1f, 4.0f}, {0.18f, -5.0f}, {T, 0.0f}})}},
        {{0.0f, sprite(AttackWindUpSprite)}, {0.12f, sprite(AttackSlashSprite)}, {0.34f, idle}}));
    // Two strides a loop, the body bobbing at each.
    const float W = WalkDuration;
    // All keys are fractions of the length, so the stride keeps its shape if WalkDuration changes.
    // At 0.5 s the body peaks at 0.125 and 0.375 and the second sprite comes in at 0.25. The curve
    // starts and ends at 0, so the loop has no jump.
    layer.states.push_back(
        State(PlayerAnimation::Walk, W, true,
              {{AnimatedProperty::PositionY,
                AnimationCurve::Smooth(
                    {{0.0f, 0.0f}, {W * 0.25f, 8.0f}, {W * 0.5f, 0.0f}, {W * 0.75f, 8.0f}, {W, 0.0f}})}},
              {{0.0f, sprite(WalkSprite1)}, {W * 0.5f, sprite(WalkSprite2)}}));
    // Knocked up a little, then down for good.
    layer.states.push_back(State(
        PlayerAnimation::Dead, DeadDuration, false,
        {{AnimatedProperty::PositionY, AnimationCurve::Smooth({{0.0f, 0.0f}, {0.12f, 18.0f}, {0.3f, 0.0f}})},
         {AnimatedProperty::PositionX, AnimationCurve::Smooth({{0.0f, 0.0f}, {0.3f, -14.0f}})}},
        {{0.0f, sprite(DeadSprite)}}));

    engine::AnimatorController controller;
    controller.name = "Player";
    // The only layer: Build reads it with front() and PlayerView plays on layer 0.
    controller.layers.push_back(std::move(layer));
    return controller;
}

engine::SceneObject& PlayerTemplate::Build(engine::TemplateContext& context) {
    // The prototype is never drawn: it loads no art.
    const bool withArt = !context.IsPrototype();

    engine::SceneObject& root = context.CreateUIRoot(std::string(RootName));
    root.SetLayer(BattleLayers::Player); // enemy attacks touch it
    engine::RectTransform& rootRect = *root.GetRectTransform();
    rootRect.SetAnchorMin({0.5f, 0.5f});
    rootRect.SetAnchorMax({0.5f, 0.5f});
    rootRect.SetPivot({0.5f, 0.0f});
    rootRect.SetSizeDelta(Size);
    auto& view = root.AddComponent<PlayerView>();
    root.AddComponent<engine::Rigidbody2D>();
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    collider.SetSize(ColliderSize);
    // Centred 100 above the feet, the 190 high box spans 5 to 195 of the 240 high art, and 55 to
    // each side.
    collider.SetOffset(ColliderOffset);

    // A separate object from the animated one because both get moved: the view shakes this one
    // while the clips write the position of its child. On a single object the two would overwrite
    // each other.
    engine::SceneObject& charaRoot = engine::SceneObject::CreateUI(std::string(CharaRootName), &root);
    engine::RectTransform& charaRootRect = FeetAnchored(charaRoot, Size);

    engine::SceneObject& chara = engine::SceneObject::CreateUI(std::string(CharaName), &charaRoot);
    FeetAnchored(chara, Size);
    auto& charaImage = chara.AddComponent<engine::ui::Image>();
    charaImage.SetRaycastTarget(false);
    engine::AnimatorController controller = Controller(withArt ? &context : nullptr);
    if (withArt) {
        // Shows the first idle frame before the animator has run. It has to be read here, as the
        // controller is moved into the animator below.
        charaImage.SetSprite(controller.layers.front().DefaultState()->clip.spriteFrames.front().sprite);
    }
    auto& animator = chara.AddComponent<engine::Animator>();
    animator.SetController(std::move(controller));

    // Drawn over the character, following its pose; clear until a hit flashes it.
    engine::SceneObject& mask = engine::SceneObject::CreateUI(std::string(DamageMaskName), &chara);
    HudBuilder::Stretch(mask);
    auto& maskGroup = mask.AddComponent<engine::ui::CanvasGroup>();
    maskGroup.SetAlpha(0.0f);
    maskGroup.SetBlocksRaycasts(false);
    // SilhouetteImage looks for an Image on its own object and draws through it, so this one is
    // required.
    mask.AddComponent<engine::ui::Image>().SetRaycastTarget(false);
    auto& silhouette = mask.AddComponent<SilhouetteImage>();
    silhouette.SetSource(charaImage);
    if (withArt) {
        // Read back through the animator, since the local controller has been moved from. The
        // seven frames need six silhouettes, because the idle sprite appears twice and the second
        // Prepare finds it made. Making them here spares the first showing of each pose the pixel
        // copy.
        for (const engine::AnimatorState& state : animator.Controller().layers.front().states) {
            for (const engine::SpriteKey& frame : state.clip.spriteFrames) {
                silhouette.Prepare(frame.sprite);
            }
        }
    }

    // Measured from the centre of the root's rect: 262 - 240 / 2 = 142, which is 22 above the top
    // of the art. As a child of the root and not of the character root, the gauge stays still
    // while the character shakes or moves.
    HpGaugeView& gauge = HpGaugeTemplate::Build(root, HpGaugeTemplate::Kind::Player,
                                                {0.0f, GaugeCentreAboveFeet - Size.y / 2.0f}, true);
    view.SetFields(gauge, animator, &maskGroup, charaRootRect);
    return root;
}

void PlayerTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), &Build);
}

} // namespace Orrin::Game::Quillon::Battle

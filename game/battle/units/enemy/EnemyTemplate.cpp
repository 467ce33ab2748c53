/*
 * Builds the scene objects of each enemy kind in code and registers one builder per kind with the
 * asset system. Build sizes everything from the pose sprite: the root carries the view, the
 * trigger collider and the damage receiver, and under it hang the shadow, the aim point, the
 * animated character with its flash mask, and the HP gauge. It ends by handing the view its parts,
 * which therefore must all exist by then.
 */
#include "game/battle/units/enemy/EnemyTemplate.h"

#include <memory>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/animationrandom/AnimationRandom.h"
#include "game/battle/menus/hud/HpGaugeTemplate.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/enemy/EnemyView.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/hit/DamageableCollision.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Shown where a pose cannot be loaded, so the enemy still reads as one.
const engine::Color PoseFallback(0.55f, 0.20f, 0.45f, 1.0f);

// Anchors and pivot all sit at the middle, so `at` is the offset from the parent's centre to the
// object's own. The object must have a RectTransform, which is used without a null check.
engine::RectTransform& Centred(engine::SceneObject& object, engine::Vector2 size, engine::Vector2 at) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// The pose's shape in white, for the hit flash: every pixel keeps its coverage and turns white.
std::shared_ptr<const engine::Sprite> Silhouette(const engine::Sprite& pose) {
    const std::shared_ptr<engine::Texture>& texture = pose.GetTexture();
    if (!texture) {
        return nullptr;
    }
    engine::Image image = texture->ToImage();
    for (engine::Rgba8& pixel : image.pixels) {
        pixel.r = 255;
        pixel.g = 255;
        pixel.b = 255;
    }
    return engine::Sprite::Create(engine::Texture::FromImage(image, pose.Name() + "/silhouette"),
                                  pose.Name() + "/silhouette");
}

} // namespace

// Makes a controller with a single looping state. Every curve ends on the value it starts with, so
// the loop closes without a jump.
engine::AnimatorController EnemyTemplate::IdleAnimation(bool flies, float height) {
    using engine::AnimatedProperty;
    using engine::AnimationCurve;
    engine::AnimationClip clip;
    clip.name = std::string(IdleStateName);
    clip.loop = true;
    if (flies) {
        // A slow hover: up and back down, with a slight sway.
        clip.duration = 1.2f;
        clip.curves.push_back({AnimatedProperty::PositionY,
                               AnimationCurve::Smooth({{0.0f, 0.0f}, {0.6f, 14.0f}, {1.2f, 0.0f}})});
        clip.curves.push_back({AnimatedProperty::RotationZ,
                               AnimationCurve::Smooth({{0.0f, -3.0f}, {0.6f, 3.0f}, {1.2f, -3.0f}})});
    } else {
        // A breathing squash that keeps the feet on the ground.
        clip.duration = 0.9f;
        clip.curves.push_back(
            {AnimatedProperty::ScaleY, AnimationCurve::Smooth({{0.0f, 1.0f}, {0.45f, 0.93f}, {0.9f, 1.0f}})});
        clip.curves.push_back(
            {AnimatedProperty::ScaleX, AnimationCurve::Smooth({{0.0f, 1.0f}, {0.45f, 1.05f}, {0.9f, 1.0f}})});
        // Scaling works from the centre, so the squash would lift the feet. At height 200 the
        // scale 0.93 takes off 14, of which 7 at the bottom; the shift of -200 x 0.035 = -7 brings
        // the feet back down.
        clip.curves.push_back(
            {AnimatedProperty::PositionY,
             AnimationCurve::Smooth({{0.0f, 0.0f}, {0.45f, -height * 0.035f}, {0.9f, 0.0f}})});
    }
    engine::AnimatorController controller;
    controller.name = "EnemyIdle";
    engine::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({std::string(IdleStateName), std::move(clip), 1.0f});
    controller.layers.push_back(std::move(layer));
    return controller;
}

// The returned root belongs to the scene objects made through the context; everything else here is
// attached beneath it or to it.
engine::SceneObject& EnemyTemplate::Build(engine::TemplateContext& context, const EnemyKind& kind) {
    engine::SceneObject& root = context.CreateUIRoot(std::string(RootName));
    root.SetLayer(BattleLayers::Enemy);
    auto& view = root.AddComponent<EnemyView>();

    // May be null. The enemy is then built at FallbackSize, with a tinted picture and a mask that
    // has no sprite.
    std::shared_ptr<const engine::Sprite> pose = HudBuilder::InstanceSprite(context, kind.Pose);
    engine::Vector2 size = FallbackSize;
    if (pose) {
        size = {pose->TextureRect().width, pose->TextureRect().height};
    }
    Centred(root, size, {0.0f, 0.0f});

    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    // A share of the pose's size, so the hit area follows each kind's picture without a figure of
    // its own.
    collider.SetSize({size.x * ColliderShare, size.y * ColliderShare});
    collider.SetIsTrigger(true);
    auto& damageable = root.AddComponent<DamageableCollision>();
    damageable.SetCollider(&collider);

    // First child: drawn behind the character until Setup moves it to the enemy area.
    engine::SceneObject& shadowObject = engine::SceneObject::CreateUI(std::string(ShadowName), &root);
    // The root's pivot is its centre, so the feet are half the height below it: -100 for a pose
    // 200 high.
    const float feet = -size.y * 0.5f;
    const engine::Vector2 shadowSize{kind.ShadowWidth, kind.ShadowWidth * 0.26f};
    // For a walker with feet at -100 and a shadow 100 wide, the shadow is 26 high and centred at
    // -100 + 7.8 = -92.2, so the feet stand within it. A flier's shadow is dropped below the feet
    // instead, as a sign of height.
    engine::RectTransform& shadow = Centred(
        shadowObject, shadowSize, {0.0f, kind.Flies ? feet - SkyShadowDrop : feet + shadowSize.y * 0.3f});
    auto& shadowImage = HudBuilder::Picture(shadowObject, HudBuilder::InstanceSprite(context, ShadowSprite));
    if (kind.Flies) {
        shadowImage.SetColor({1.0f, 1.0f, 1.0f, SkyShadowAlpha});
    }

    // A point without size at the centre. It hangs from the root rather than from the character,
    // so the idle animation does not shake it.
    engine::SceneObject& aimObject = engine::SceneObject::CreateUI(std::string(AimPointName), &root);
    engine::RectTransform& aimPoint = Centred(aimObject, {0.0f, 0.0f}, {0.0f, 0.0f});

    // An extra level above the animated object: the idle animator sits on the child, which leaves
    // this transform free for the view to move.
    engine::SceneObject& charaRootObject = engine::SceneObject::CreateUI(std::string(CharaRootName), &root);
    engine::RectTransform& charaRoot = HudBuilder::Stretch(charaRootObject);
    engine::SceneObject& chara = engine::SceneObject::CreateUI(std::string(CharaName), &charaRootObject);
    Centred(chara, size, {0.0f, 0.0f});
    auto& charaImage = HudBuilder::Picture(chara, pose);
    if (!pose) {
        charaImage.SetColor(PoseFallback);
    }
    auto& animator = chara.AddComponent<engine::Animator>();
    animator.SetController(IdleAnimation(kind.Flies, size.y));
    // Enemies of one kind stand side by side: each starts its idle loop at its own phase.
    chara.AddComponent<AnimationRandom>().SetAnimator(&animator);

    // A child of the character, so the mask sways and squashes along with the pose it covers.
    engine::SceneObject& maskObject = engine::SceneObject::CreateUI(std::string(DamageMaskName), &chara);
    HudBuilder::Stretch(maskObject);
    auto& mask = maskObject.AddComponent<engine::ui::CanvasGroup>();
    // Hidden until the view raises the alpha for a hit flash.
    mask.SetAlpha(0.0f);
    mask.SetBlocksRaycasts(false);
    auto& maskImage = HudBuilder::Picture(maskObject, pose ? Silhouette(*pose) : nullptr);
    maskImage.SetColor(engine::Color::White());

    // Above the head: at height 200 its offset is 100 + GaugeGap from the root's centre.
    HpGaugeView& gauge =
        HpGaugeTemplate::Build(root, HpGaugeTemplate::Kind::Enemy, {0.0f, size.y * 0.5f + GaugeGap}, false);

    view.SetFields(&animator, &charaImage, gauge, damageable, mask, charaRoot, &shadow, aimPoint);
    return root;
}

void EnemyTemplate::Register() {
    for (const EnemyKind& kind : Kinds) {
        // The lambda keeps its own copy of the kind, so it can be called long after this loop has
        // ended.
        engine::Assets::RegisterTemplate(AddressOf(kind),
                                         [kind](engine::TemplateContext& context) -> engine::SceneObject& {
                                             return Build(context, kind);
                                         });
    }
}

} // namespace Orrin::Game::Quillon::Battle

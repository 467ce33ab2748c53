/*
 * Builds the object tree of a thrown attack and registers one builder per chain and level. Build
 * makes the root with its view, body and collider, adds the trail and then the image as children,
 * and finally hands the parts to the view. Level picks the art address and the tint, while size
 * and collider are the same for all attacks.
 */
#include "game/battle/units/playerattack/PlayerAttackTemplate.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/fx/ColorGradient.h"
#include "engine/fx/LifetimeCurve.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/hit/AttackCollision.h"
#include "game/battle/units/hit/BattleLayers.h"
#include "game/battle/units/playerattack/PlayerAttackView.h"
#include "game/time/ParticleController.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// The level colours of the card frames, for the trail and the missing-art fallback.
constexpr std::array<engine::Color, PlayerAttackTemplate::TopLevel> LevelTints{
    engine::Color(0.56f, 0.60f, 0.66f, 1.0f), engine::Color(0.31f, 0.72f, 0.35f, 1.0f),
    engine::Color(0.23f, 0.51f, 0.88f, 1.0f), engine::Color(0.60f, 0.32f, 0.85f, 1.0f),
    engine::Color(0.94f, 0.69f, 0.16f, 1.0f)};

// Levels outside 1 to 5 take the nearest end, so the index stays inside the array: 0 gives index
// 0, 3 gives index 2 and 9 gives index 4.
engine::Color TintOf(int level) {
    return LevelTints[static_cast<std::size_t>(std::clamp(level, 1, PlayerAttackTemplate::TopLevel) - 1)];
}

// Puts the rectangle's anchors and pivot at the middle, so root, trail and image share one centre.
// The object must already have a RectTransform, as it is dereferenced unchecked.
engine::RectTransform& Centred(engine::SceneObject& object, engine::Vector2 size) {
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

// Soft sparks shed as the attack flies; they stay where they were born, shrink and fade.
ParticleController& AddTrail(engine::SceneObject& root, int level) {
    engine::SceneObject& object =
        engine::SceneObject::CreateUI(std::string(PlayerAttackTemplate::TrailName), &root, false);
    Centred(object, PlayerAttackTemplate::Size);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    auto& main = system.Main();
    main.duration = 1.0f;
    main.looping = true;
    // The trail waits for the view's Setup, which plays it through the controller returned here.
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxRange(0.25f, 0.45f);
    main.startSpeed = engine::MinMaxRange(10.0f, 40.0f);
    main.startSize = engine::MinMaxRange(26.0f, 48.0f);
    const engine::Color tint = TintOf(level);
    // Mixes the tint half and half with white, so sparks are born paler than the level colour: a
    // red of 0.56 becomes 0.5 + 0.28 = 0.78.
    main.startColor = engine::Color(0.5f + tint.r * 0.5f, 0.5f + tint.g * 0.5f, 0.5f + tint.b * 0.5f, 0.9f);
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    // Leaves room to spare: 45 sparks a second living at most 0.45 seconds is about 20 alive at
    // once.
    main.maxParticles = 48;
    system.Emission().rateOverTime = engine::MinMaxRange(45.0f);
    system.Shape().kind = engine::ParticleShapeKind::Circle;
    system.Shape().radius = 18.0f;
    // Sparks go from near-opaque white to the level tint at zero alpha, so they fade out instead
    // of vanishing at the end of their life.
    system.OverLifetime().colorOverLifetime = engine::ColorGradient(
        {{0.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.9f)}, {1.0f, engine::Color(tint.r, tint.g, tint.b, 0.0f)}});
    system.OverLifetime().sizeOverLifetime = engine::LifetimeCurve({{0.0f, 1.0f}, {1.0f, 0.2f}});
    object.AddComponent<engine::ParticleRenderer>().SetSprite(engine::ParticleRenderer::SoftDot());
    auto& controller = object.AddComponent<ParticleController>();
    controller.UseOwnParticleSystem();
    return controller;
}

} // namespace

// Sword at level 3 gives "attack/sword_3". The level is not clamped here, unlike in TintOf, so a
// level of 7 gives an address that Register never adds.
std::string PlayerAttackTemplate::Address(std::string_view chain, int level) {
    return fmt::format("attack/{}_{}", chain, level);
}

std::string PlayerAttackTemplate::SpriteAddress(std::string_view chain, int level) {
    return fmt::format("art/attack_{}_{}", chain, level);
}

engine::SceneObject& PlayerAttackTemplate::Build(engine::TemplateContext& context, std::string_view chain,
                                                 int level) {
    engine::SceneObject& root = context.CreateUIRoot("PlayerAttack");
    root.SetLayer(BattleLayers::PlayerAttack);
    engine::RectTransform& rootRect = Centred(root, Size);
    // The view is added first but knows none of its parts until SetFields at the end of Build.
    auto& view = root.AddComponent<PlayerAttackView>();
    root.AddComponent<engine::Rigidbody2D>();
    auto& collider = root.AddComponent<engine::CircleCollider2D>();
    collider.SetIsTrigger(true);
    collider.SetRadius(ColliderRadius);
    auto& collision = root.AddComponent<AttackCollision>();
    collision.SetCollider(&collider);

    // The trail goes first, so the image is drawn over its sparks.
    ParticleController* trail = chain == "thunder" ? nullptr : &AddTrail(root, level);

    engine::SceneObject& imageObject = engine::SceneObject::CreateUI(std::string(ImageName), &root);
    // The image has its own rectangle so the view can spin it while the motion moves the root; the
    // collider sits on the root and does not turn with the picture.
    engine::RectTransform& imageRect = Centred(imageObject, Size);
    // Held by the template, so every throw of this attack shares one load of its art; the
    // prototype never shows and loads none.
    std::shared_ptr<const engine::Sprite> sprite =
        HudBuilder::InstanceSprite(context, SpriteAddress(chain, level));
    auto& image = HudBuilder::Picture(imageObject, sprite);
    // Without art the picture takes the level colour, so the attack can still be seen and its
    // level told apart.
    if (!sprite) {
        image.SetColor(TintOf(level));
    }

    // The view finds its parts only through these fields: without the collision it logs an error
    // and hits nothing. The trail is null for thunder, which the view accepts.
    view.SetFields(rootRect, imageRect, collision, trail);
    return root;
}

// Five chains at five levels make 25 templates, with levels counted from 1 as in the addresses.
void PlayerAttackTemplate::Register() {
    for (std::string_view chain : Chains) {
        for (int level = 1; level <= TopLevel; ++level) {
            // The builder outlives the loop, so it copies chain and level. The copied string_view
            // stays valid because it points at a string literal in Chains.
            engine::Assets::RegisterTemplate(
                Address(chain, level),
                [chain, level](engine::TemplateContext& context) -> engine::SceneObject& {
                    return Build(context, chain, level);
                });
        }
    }
}

} // namespace Orrin::Game::Quillon::Battle

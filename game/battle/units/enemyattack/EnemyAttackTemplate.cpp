#include "game/battle/units/enemyattack/EnemyAttackTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/enemyattack/EnemyAttackView.h"
#include "game/battle/units/hit/AttackCollision.h"
#include "game/battle/units/hit/BattleLayers.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
// Shown where the slash art is missing, so the strike still reads.
const engine::Color SlashFallback(0.86f, 0.18f, 0.16f, 0.85f);
} // namespace

engine::SceneObject& EnemyAttackTemplate::Build(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateUIRoot("EnemyAttack");
    root.SetLayer(BattleLayers::EnemyAttack);
    engine::RectTransform& rootRect = *root.GetRectTransform();
    rootRect.SetAnchorMin({0.5f, 0.5f});
    rootRect.SetAnchorMax({0.5f, 0.5f});
    rootRect.SetPivot({0.5f, 0.5f});
    rootRect.SetSizeDelta(Size);
    rootRect.SetAnchoredPosition({0.0f, 0.0f});
    auto& view = root.AddComponent<EnemyAttackView>();

    // Moved by its view, never by the physics.
    root.AddComponent<engine::Rigidbody2D>();
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    collider.SetIsTrigger(true);
    collider.SetSize(ColliderSize);
    auto& collision = root.AddComponent<AttackCollision>();
    collision.SetCollider(&collider);

    engine::SceneObject& imageObject = engine::SceneObject::CreateUI(std::string(ImageName), &root);
    imageObject.SetLayer(BattleLayers::EnemyAttack);
    HudBuilder::Stretch(imageObject);
    // Held by the template, so every strike shares one load of the slash; the prototype never
    // shows and loads none.
    std::shared_ptr<const engine::Sprite> sprite = HudBuilder::InstanceSprite(context, SlashSprite);
    auto& image = HudBuilder::Picture(imageObject, sprite);
    if (!sprite) {
        image.SetColor(SlashFallback);
    }

    view.SetFields(rootRect, collision);
    return root;
}

void EnemyAttackTemplate::Register() {
    engine::Assets::RegisterTemplate(std::string(Address), &Build);
}

} // namespace Orrin::Game::Quillon::Battle

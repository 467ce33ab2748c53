#include "game/battle/units/background/BattleBgTemplate.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/units/background/BattleBgView.h"

namespace Orrin::Game::Quillon::Battle {

BattleBgView& BattleBgTemplate::Build(engine::SceneObject& parent, engine::Vector2 position, float height) {
    const std::string address = fmt::format(fmt::runtime(BattleBgView::AddressFormat), SceneBgId);
    auto loaded = engine::Assets::WaitForCompletion<engine::Sprite>(address);
    std::shared_ptr<const engine::Sprite> sprite =
        loaded.Ok() ? loaded.Value()
                    : std::shared_ptr<const engine::Sprite>(engine::Sprite::Placeholder(address));
    const engine::Vector2 pixels = sprite->PixelSize();
    const float width = pixels.y > 0.0f ? height * (pixels.x / pixels.y) : height;

    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(Name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition(position);
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    // The texture repeats across, so a scrolled picture shows itself again past its edge.
    engine::Material material;
    material.name = "BattleBg";
    material.wrapModeU = engine::TextureWrapMode::Repeat;
    material.wrapModeV = engine::TextureWrapMode::Clamp;
    image.SetMaterial(std::make_shared<engine::Material>(material));

    auto& view = object.AddComponent<BattleBgView>();
    view.SetFields(&image, nullptr);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Sizes the starting picture from the wanted height, places it under the given parent, and gives
 * it a material and the view that will scroll it. The image gets its material before the view is
 * added.
 */
#include "game/battle/units/background/BattleBgTemplate.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/background/BattleBgView.h"

namespace Orrin::Game::Quillon::Battle {

BattleBgView& BattleBgTemplate::Build(engine::SceneObject& parent, engine::Vector2 position, float height) {
    const std::string address = fmt::format(fmt::runtime(BattleBgView::AddressFormat), SceneBgId);
    std::shared_ptr<const engine::Sprite> sprite = HudArt::Load(address);
    const engine::Vector2 pixels = sprite->PixelSize();
    // At height 600 a 2048 x 1024 picture becomes 1200 wide; one with no pixel height falls back
    // to a square instead of dividing by zero.
    const float width = pixels.y > 0.0f ? height * (pixels.x / pixels.y) : height;

    engine::SceneObject& object = HudBuilder::Place(Name, parent, position, {width, height});
    auto& image = HudBuilder::Picture(object, sprite);
    // The texture repeats across, so a scrolled picture shows itself again past its edge.
    engine::Material material;
    material.name = "BattleBg";
    material.wrapModeU = engine::TextureWrapMode::Repeat;
    material.wrapModeV = engine::TextureWrapMode::Clamp;
    image.SetMaterial(std::make_shared<engine::Material>(material));

    auto& view = object.AddComponent<BattleBgView>();
    // No link object here, so a scroll moves only the textures.
    view.SetFields(&image, nullptr);
    return view;
}

} // namespace Orrin::Game::Quillon::Battle

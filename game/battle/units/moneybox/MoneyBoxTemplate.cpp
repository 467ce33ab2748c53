#include "game/battle/units/moneybox/MoneyBoxTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/moneybox/MoneyBulletView.h"
#include "game/battle/units/moneybox/MoneyShootingView.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

using Template = MoneyBoxTemplate;

engine::SceneObject& Place(std::string_view name, engine::SceneObject& parent, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::SceneObject& object = engine::SceneObject::CreateUI(std::string(name), &parent);
    engine::RectTransform& rect = *object.GetRectTransform();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

// At once, as the canvas is built; the load's own log line and the placeholder when it fails, so a
// missing file shows instead of stopping the build.
std::shared_ptr<const engine::Sprite> LoadSprite(std::string_view address) {
    auto loaded = engine::Assets::WaitForCompletion<engine::Sprite>(std::string(address));
    if (loaded.Ok()) {
        return loaded.Value();
    }
    return engine::Sprite::Placeholder(std::string(address));
}

engine::ui::Image& Picture(engine::SceneObject& object, const std::shared_ptr<const engine::Sprite>& sprite,
                           engine::ui::ImageType type) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetSprite(sprite);
    image.SetType(type);
    image.SetRaycastTarget(false);
    return image;
}

} // namespace

MoneyBoxView& MoneyBoxTemplate::Build(engine::SceneObject& parent, engine::Vector2 position,
                                      float dropLineY) {
    engine::SceneObject& box = Place(BoxName, parent, position, BoxSize);
    Picture(box, LoadSprite(BoxArt), engine::ui::ImageType::Sliced);

    const std::shared_ptr<const engine::Sprite> coin = LoadSprite(CoinArt);
    engine::SceneObject& icon = Place(CoinIconName, box, CoinIconPosition, CoinIconSize);
    Picture(icon, coin, engine::ui::ImageType::Simple);

    auto& text = Place(MoneyTextName, box, MoneyTextPosition, MoneyTextSize).AddComponent<engine::ui::Text>();
    text.SetFontSize(MoneyFontSize);
    text.SetBold(true);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetColor(MoneyTextColor);
    text.SetOutlineColor(MoneyOutlineColor);
    text.SetOutlineWidth(3);
    text.SetRaycastTarget(false);
    text.SetText("0");

    // Only its height counts: the coins keep their own x as they drop.
    engine::SceneObject& dropLine =
        Place(DropLineName, box, {-position.x, dropLineY - position.y}, DropLineSize);

    // Last, so the coins fly over the box and its amount.
    engine::SceneObject& coins = Place(CoinsName, box, {0.0f, 0.0f}, BoxSize);
    std::vector<MoneyBulletView*> bullets;
    for (int i = 0; i < CoinCount; ++i) {
        engine::SceneObject& coinObject =
            Place(std::string(CoinName) + std::to_string(i), coins, {0.0f, 0.0f}, CoinSize);
        Picture(coinObject, coin, engine::ui::ImageType::Simple);
        auto& bullet = coinObject.AddComponent<MoneyBulletView>();
        bullet.SetFields(*coinObject.GetRectTransform());
        bullets.push_back(&bullet);
    }
    auto& shooting = coins.AddComponent<MoneyShootingView>();
    shooting.SetFields(&icon.GetTransform(), bullets);

    auto& view = box.AddComponent<MoneyBoxView>();
    view.SetFields(&text, &shooting, dropLine.GetRectTransform());
    return view;
}

} // namespace Orrin::Game::Quillon::Battle

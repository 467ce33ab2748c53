/*
 * Builds the box from the outside in: plate, icon, label, drop line, then the coin pool, and last
 * the components that tie them together. The shooting view receives the icon as its goal and the
 * coins as its pool; the box view receives the label, the shooting view and the drop line.
 * Creation order matters twice: later children draw over earlier ones, and each component needs
 * its parts to exist before SetFields.
 */
#include "game/battle/units/moneybox/MoneyBoxTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/menus/hud/HudArt.h"
#include "game/battle/menus/hud/HudBuilder.h"
#include "game/battle/units/moneybox/MoneyBoxView.h"
#include "game/battle/units/moneybox/MoneyBulletView.h"
#include "game/battle/units/moneybox/MoneyShootingView.h"

namespace Orrin::Game::Quillon::Battle {

MoneyBoxView& MoneyBoxTemplate::Build(engine::SceneObject& parent, engine::Vector2 position,
                                      float dropLineY) {
    engine::SceneObject& box = HudBuilder::Place(BoxName, parent, position, BoxSize);
    HudBuilder::Picture(box, HudArt::Load(BoxArt), engine::ui::ImageType::Sliced);

    // One sprite serves both the icon and every coin in the pool.
    const std::shared_ptr<const engine::Sprite> coin = HudArt::Load(CoinArt);
    engine::SceneObject& icon = HudBuilder::Place(CoinIconName, box, CoinIconPosition, CoinIconSize);
    HudBuilder::Picture(icon, coin, engine::ui::ImageType::Simple);

    auto& text = HudBuilder::Label(MoneyTextName, box, MoneyTextPosition, MoneyTextSize, MoneyFontSize,
                                   MoneyTextColor, MoneyOutlineColor);
    // Matches the state's starting money until the view writes its first amount.
    text.SetText("0");

    // Only its height counts: the coins keep their own x as they drop.
    engine::SceneObject& dropLine =
        HudBuilder::Place(DropLineName, box, {-position.x, dropLineY - position.y}, DropLineSize);

    // Last, so the coins fly over the box and its amount.
    engine::SceneObject& coins = HudBuilder::Place(CoinsName, box, {0.0f, 0.0f}, BoxSize);
    // Only carries the pointers to SetFields, which makes its own handles from them, so it may end
    // with this call. Its order is the order in which coins are fired, Coin0 to Coin7.
    std::vector<MoneyBulletView*> bullets;
    for (int i = 0; i < CoinCount; ++i) {
        engine::SceneObject& coinObject =
            HudBuilder::Place(std::string(CoinName) + std::to_string(i), coins, {0.0f, 0.0f}, CoinSize);
        HudBuilder::Picture(coinObject, coin, engine::ui::ImageType::Simple);
        auto& bullet = coinObject.AddComponent<MoneyBulletView>();
        bullet.SetFields(*coinObject.GetRectTransform());
        bullets.push_back(&bullet);
    }
    auto& shooting = coins.AddComponent<MoneyShootingView>();
    shooting.SetFields(&icon.GetTransform(), bullets);

    auto& view = box.AddComponent<MoneyBoxView>();
    // The line is a child of the box, so its offset took the box's position away: with the box at
    // (-400, 800) and dropLineY -200 it is (400, -1000), which is (0, -200) from the parent's
    // centre.
    view.SetFields(&text, &shooting, dropLine.GetRectTransform());
    return view;
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Builds the money box into a canvas: a dark plate with a gold rim, the coin icon at its left (the
// coins' goal), the amount in gold-white beside it, the drop line the coins bounce down to, and the
// pool of coins, drawn over the box. MainCanvasTemplate places it top left; the box belongs to the
// parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class MoneyBoxView;

class MoneyBoxTemplate {
public:
    static constexpr std::string_view BoxName = "MoneyBox";
    static constexpr std::string_view CoinIconName = "CoinIcon";
    static constexpr std::string_view MoneyTextName = "MoneyText";
    static constexpr std::string_view DropLineName = "DropLine";
    static constexpr std::string_view CoinsName = "Coins";
    static constexpr std::string_view CoinName = "Coin"; // then its place in the pool

    static constexpr std::string_view BoxArt = "art/hud_money_box";
    static constexpr std::string_view CoinArt = "art/coin";

    // Canvas units.
    // The box ends short of the title plate beside it.
    static constexpr engine::Vector2 BoxSize{240.0f, 88.0f};
    static constexpr engine::Vector2 CoinIconPosition{-80.0f, 0.0f}; // from the box's centre
    static constexpr engine::Vector2 CoinIconSize{72.0f, 72.0f};
    static constexpr engine::Vector2 MoneyTextPosition{34.0f, 2.0f};
    static constexpr engine::Vector2 MoneyTextSize{150.0f, 68.0f};
    static constexpr engine::Vector2 CoinSize{48.0f, 48.0f};
    static constexpr engine::Vector2 DropLineSize{1080.0f, 4.0f};
    static constexpr int CoinCount = 8;
    static constexpr int MoneyFontSize = 42;
    static constexpr engine::Color MoneyTextColor{1.0f, 0.94f, 0.70f, 1.0f};
    static constexpr engine::Color MoneyOutlineColor{0.10f, 0.06f, 0.02f, 1.0f};

    // A box centred `position` from the parent's centre, with its drop line at height `dropLineY`
    // in the parent's units.
    static MoneyBoxView& Build(engine::SceneObject& parent, engine::Vector2 position, float dropLineY);
};

} // namespace Orrin::Game::Quillon::Battle

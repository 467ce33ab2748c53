#pragma once
// Builds the level-up shop's two windows into the battle canvas's window container, each active and
// filling it, with a black backdrop (alpha 0.5) that takes every tap beneath: the menu (a window of
// about 960 x 1400 with its red header ribbon and the start button at its foot, and the item root
// the rows are laid out in, top to bottom; a smaller window for a first run's start button alone) and
// the buy dialog (its window with the icon, title,
// explanation, the value before and after and the price, and the close and buy buttons at its foot,
// the buy button's disable mask above it as its sibling). Build the menu first: the dialog draws
// over it. The windows belong to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuView;
class LevelUpMenuBuyView;

class LevelUpMenuTemplate {
public:
    // Object names; tests and tools find the windows' buttons by them.
    static constexpr std::string_view MenuName = "LevelUpMenu";
    static constexpr std::string_view BuyName = "LevelUpMenuBuy";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view PanelName = "Panel";
    static constexpr std::string_view HeaderName = "Header";
    static constexpr std::string_view HeaderTextName = "HeaderText";
    static constexpr std::string_view StartButtonName = "StartButton";
    static constexpr std::string_view ItemRootName = "ItemRoot";
    static constexpr std::string_view LabelName = "Label";
    static constexpr std::string_view IconFrameName = "IconFrame";
    static constexpr std::string_view IconName = "Icon";
    static constexpr std::string_view TitleName = "Title";
    static constexpr std::string_view ExplanationName = "Explanation";
    static constexpr std::string_view BeforeName = "Before";
    static constexpr std::string_view ArrowName = "Arrow";
    static constexpr std::string_view AfterName = "After";
    static constexpr std::string_view CoinName = "Coin";
    static constexpr std::string_view PriceName = "Price";
    static constexpr std::string_view CloseButtonName = "CloseButton";
    static constexpr std::string_view BuyButtonName = "BuyButton";
    static constexpr std::string_view DisableMaskName = "DisableMask";
    static constexpr std::string_view CloseLabel = "CLOSE";
    static constexpr std::string_view BuyLabel = "BUY";
    static constexpr std::string_view CoinArt = "art/coin"; // the money box's coin

    // Canvas units, from the canvas's centre.
    static constexpr engine::Vector2 MenuWindowSize{960.0f, 1400.0f};
    // A first run's window holds the header and the start button alone.
    static constexpr engine::Vector2 StartOnlyWindowSize{760.0f, 470.0f};
    // The header hangs from the window's top edge, the start button stands on its foot.
    static constexpr float HeaderFromTop = 60.0f;
    static constexpr float StartButtonFromFoot = 125.0f;
    static constexpr engine::Vector2 MenuHeaderPosition{0.0f, MenuWindowSize.y / 2.0f - HeaderFromTop};
    static constexpr engine::Vector2 HeaderSize{660.0f, 140.0f};
    static constexpr engine::Vector2 StartButtonPosition{0.0f,
                                                         -MenuWindowSize.y / 2.0f + StartButtonFromFoot};
    static constexpr engine::Vector2 StartButtonSize{460.0f, 130.0f};
    static constexpr engine::Vector2 ItemRootPosition{0.0f, 20.0f};
    static constexpr engine::Vector2 ItemRootSize{880.0f, 870.0f};
    static constexpr float ItemSpacing = 36.0f;

    static constexpr engine::Vector2 BuyWindowPosition{0.0f, -20.0f};
    static constexpr engine::Vector2 BuyWindowSize{900.0f, 1000.0f};
    static constexpr engine::Vector2 BuyHeaderPosition{0.0f, 470.0f}; // from the window's centre
    static constexpr engine::Vector2 BuyIconPosition{0.0f, 280.0f};
    static constexpr engine::Vector2 BuyIconFrameSize{210.0f, 210.0f};
    static constexpr engine::Vector2 BuyIconSize{150.0f, 150.0f};
    static constexpr engine::Vector2 ExplanationPosition{0.0f, 95.0f};
    static constexpr engine::Vector2 ExplanationSize{780.0f, 150.0f};
    static constexpr engine::Vector2 BeforePosition{-230.0f, -60.0f};
    static constexpr engine::Vector2 AfterPosition{230.0f, -60.0f};
    static constexpr engine::Vector2 StatusSize{320.0f, 90.0f};
    static constexpr engine::Vector2 ArrowSize{80.0f, 64.0f};
    static constexpr engine::Vector2 CoinPosition{-70.0f, -190.0f};
    static constexpr engine::Vector2 CoinSize{80.0f, 80.0f};
    static constexpr engine::Vector2 PricePosition{100.0f, -188.0f};
    static constexpr engine::Vector2 PriceSize{220.0f, 90.0f};
    static constexpr engine::Vector2 CloseButtonPosition{-200.0f, -400.0f}; // from the canvas's centre
    static constexpr engine::Vector2 BuyButtonPosition{200.0f, -400.0f};
    static constexpr engine::Vector2 DialogButtonSize{320.0f, 110.0f};

    static constexpr int HeaderFontSize = 56;
    static constexpr int ButtonFontSize = 48;
    static constexpr int ExplanationFontSize = 36;
    static constexpr int StatusFontSize = 52;
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr float DisableMaskAlpha = 0.55f;
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HeaderOutlineColor{0.30f, 0.04f, 0.08f, 1.0f};
    static constexpr engine::Color TextOutlineColor{0.08f, 0.05f, 0.16f, 1.0f};
    static constexpr engine::Color AfterColor{0.62f, 1.0f, 0.50f, 1.0f};
    static constexpr engine::Color PriceColor{1.0f, 0.88f, 0.40f, 1.0f};
    static constexpr engine::Color StartOutlineColor{0.43f, 0.16f, 0.03f, 1.0f};
    static constexpr engine::Color BuyOutlineColor{0.06f, 0.26f, 0.10f, 1.0f};
    static constexpr engine::Color CloseOutlineColor{0.12f, 0.13f, 0.18f, 1.0f};

    static LevelUpMenuView& BuildMenu(engine::SceneObject& parent);
    static LevelUpMenuBuyView& BuildBuyDialog(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle

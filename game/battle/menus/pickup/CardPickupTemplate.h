#pragma once
// Builds the card pickup popup into the battle canvas's window container, active and filling it:
// a black backdrop (alpha 0.5) that takes every tap beneath, the window with its header ribbon, the
// card root the three large cells are laid out in side by side, the deck list button and the OK
// button at the window's foot (OK's disable mask above it as its sibling), and the block mask over
// all of them, hidden at first. The parts the names below give are children of the popup itself,
// so tests and tools find them as CardPickup/CardRoot/Cell0, CardPickup/OkButton and so on.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class CardPickupView;

class CardPickupTemplate {
public:
    static constexpr std::string_view PopupName = "CardPickup";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view PanelName = "Panel";
    static constexpr std::string_view HeaderName = "Header";
    static constexpr std::string_view HeaderTextName = "HeaderText";
    static constexpr std::string_view CardRootName = "CardRoot";
    static constexpr std::string_view OkButtonName = "OkButton";
    static constexpr std::string_view OkMaskName = "OkDisableMask";
    static constexpr std::string_view CardListButtonName = "CardListButton";
    static constexpr std::string_view IconName = "Icon";
    static constexpr std::string_view LabelName = "Label";
    static constexpr std::string_view BlockMaskName = "BlockMask";

    // Canvas units, from the canvas's centre.
    static constexpr engine::Vector2 WindowSize{980.0f, 1000.0f};
    static constexpr engine::Vector2 HeaderPosition{0.0f, 440.0f}; // from the window's centre
    static constexpr engine::Vector2 HeaderSize{660.0f, 140.0f};
    static constexpr engine::Vector2 CardRootPosition{0.0f, 40.0f};
    // Three cells of 200 x 280 at scale 1.5 (300 x 420 drawn), 10 apart once scaled.
    static constexpr engine::Vector2 CardRootSize{900.0f, 420.0f};
    static constexpr float CellSpacing = 110.0f;
    static constexpr engine::Vector2 OkButtonPosition{180.0f, -370.0f};
    static constexpr engine::Vector2 CardListButtonPosition{-250.0f, -370.0f};
    static constexpr engine::Vector2 OkButtonSize{380.0f, 120.0f};
    static constexpr engine::Vector2 CardListButtonSize{150.0f, 120.0f};
    static constexpr engine::Vector2 CardListIconSize{72.0f, 72.0f};

    static constexpr int HeaderFontSize = 56;
    static constexpr int ButtonFontSize = 52;
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr float DisableMaskAlpha = 0.55f;
    // Light: it only shows that the popup no longer takes taps while it closes.
    static constexpr float BlockMaskAlpha = 0.15f;
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HeaderOutlineColor{0.30f, 0.04f, 0.08f, 1.0f};
    static constexpr engine::Color OkOutlineColor{0.06f, 0.26f, 0.10f, 1.0f};

    static CardPickupView& Build(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Builds the deck card list into the battle canvas's window container, active and filling it, over
// every other window: the window's scope on its own object, then the window itself with a black
// backdrop (alpha 0.5) that takes every tap beneath, a frame of about 960 x 1400 with its header
// ribbon, a grid backdrop with the scrolling grid of cells (four to a row) and, at the window's
// foot, the close button; the sort button at the window's top right. The objects belong to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class ReadCardListView;

class ReadCardListTemplate {
public:
    // Object names; tests and tools find the window's buttons by them.
    static constexpr std::string_view ScopeName = "ReadCardListScope";
    static constexpr std::string_view ListName = "ReadCardList";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view PanelName = "Panel";
    static constexpr std::string_view HeaderName = "Header";
    static constexpr std::string_view HeaderTextName = "HeaderText";
    static constexpr std::string_view GridName = "Grid";
    static constexpr std::string_view ViewportName = "Viewport";
    static constexpr std::string_view ContentName = "Content";
    static constexpr std::string_view CloseButtonName = "CloseButton";
    static constexpr std::string_view LabelName = "Label";

    // Canvas units, from the canvas's centre.
    static constexpr engine::Vector2 WindowSize{960.0f, 1400.0f};
    static constexpr engine::Vector2 HeaderPosition{0.0f, 640.0f};
    static constexpr engine::Vector2 HeaderSize{660.0f, 140.0f};
    static constexpr engine::Vector2 GridPosition{0.0f, 10.0f};
    static constexpr engine::Vector2 GridSize{900.0f, 1060.0f};
    static constexpr float GridInset = 10.0f; // the viewport inside the grid backdrop
    static constexpr engine::Vector2 CellSize{200.0f, 280.0f};
    static constexpr engine::Vector2 CellSpacing{12.0f, 20.0f};
    static constexpr int ColumnCount = 4;
    static constexpr float GridPadding = 20.0f;
    static constexpr engine::Vector2 CloseButtonPosition{0.0f, -610.0f};
    static constexpr engine::Vector2 CloseButtonSize{320.0f, 110.0f};
    static constexpr engine::Vector2 SortButtonPosition{390.0f, 640.0f};

    static constexpr int HeaderFontSize = 56;
    static constexpr int ButtonFontSize = 48;
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HeaderOutlineColor{0.04f, 0.18f, 0.30f, 1.0f};
    static constexpr engine::Color CloseOutlineColor{0.12f, 0.13f, 0.18f, 1.0f};

    static ReadCardListView& Build(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle

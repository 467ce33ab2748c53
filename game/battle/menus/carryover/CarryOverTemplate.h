#pragma once
// Builds the carry-over window into the battle canvas's window container, active and filling it: the
// window's scope on its own object, then the window itself with a black backdrop (alpha 0.5) that
// takes every tap beneath, a frame of about 960 x 1400 with its header ribbon and the count plate
// ("Keep 1 / 3") under it, the scrolling viewport of selectable cells (four to a row), the restart
// button at the window's foot with its disable mask (black at alpha 0.55) drawn above it as its
// sibling, and the sort button at the window's top right. The viewport, the restart button and the
// sort button are children of the window root, so tests and tools find CarryOver/Viewport/Content/
// Cell0, CarryOver/RestartButton and CarryOver/SortButton. The objects belong to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class CarryOverView;

class CarryOverTemplate {
public:
    static constexpr std::string_view ScopeName = "CarryOverScope";
    static constexpr std::string_view RootName = "CarryOver";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view PanelName = "Panel";
    static constexpr std::string_view HeaderName = "Header";
    static constexpr std::string_view HeaderTextName = "HeaderText";
    static constexpr std::string_view KeepCountName = "KeepCount";
    static constexpr std::string_view KeepCountTextName = "KeepCountText";
    static constexpr std::string_view ViewportName = "Viewport";
    static constexpr std::string_view ContentName = "Content";
    static constexpr std::string_view RestartButtonName = "RestartButton";
    static constexpr std::string_view RestartMaskName = "RestartMask";
    static constexpr std::string_view LabelName = "Label";

    // Canvas units, from the canvas's centre.
    static constexpr engine::Vector2 WindowSize{960.0f, 1400.0f};
    static constexpr engine::Vector2 HeaderPosition{0.0f, 640.0f};
    static constexpr engine::Vector2 HeaderSize{660.0f, 140.0f};
    static constexpr engine::Vector2 KeepCountPosition{0.0f, 522.0f};
    static constexpr engine::Vector2 KeepCountSize{400.0f, 76.0f};
    static constexpr engine::Vector2 ViewportPosition{0.0f, -36.0f};
    static constexpr engine::Vector2 ViewportSize{900.0f, 960.0f};
    static constexpr engine::Vector2 CellSize{200.0f, 280.0f};
    static constexpr engine::Vector2 CellSpacing{12.0f, 20.0f};
    static constexpr int ColumnCount = 4;
    static constexpr float GridPadding = 20.0f;
    static constexpr engine::Vector2 RestartButtonPosition{0.0f, -610.0f};
    static constexpr engine::Vector2 RestartButtonSize{320.0f, 110.0f};
    static constexpr engine::Vector2 SortButtonPosition{390.0f, 640.0f};

    static constexpr int HeaderFontSize = 56;
    static constexpr int KeepCountFontSize = 40;
    static constexpr int ButtonFontSize = 48;
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr float DisableMaskAlpha = 0.55f;
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HeaderOutlineColor{0.05f, 0.24f, 0.20f, 1.0f};
    static constexpr engine::Color KeepCountOutlineColor{0.04f, 0.16f, 0.10f, 1.0f};
    static constexpr engine::Color RestartOutlineColor{0.36f, 0.12f, 0.02f, 1.0f};

    static CarryOverView& Build(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle

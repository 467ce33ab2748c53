#pragma once
// Builds the merge card list into the battle canvas's window container, active and filling it: the
// window's scope on its own object, then the list itself with a black backdrop (alpha 0.5) that
// takes every tap beneath, a frame of about 960 x 1400 with its header ribbon, the scrolling viewport
// of merge cells (four to a row; a drag that moves first scrolls it), the OK button at the window's
// foot and the sort button at its top right. The viewport, the OK button and the sort button are
// children of the list itself, so tests and tools find MergeCardList/Viewport/Content/Cell0,
// MergeCardList/OkButton and MergeCardList/SortButton. The objects belong to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class MergeCardListView;

class MergeCardListTemplate {
public:
    static constexpr std::string_view ScopeName = "MergeCardListScope";
    static constexpr std::string_view ListName = "MergeCardList";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view PanelName = "Panel";
    static constexpr std::string_view HeaderName = "Header";
    static constexpr std::string_view HeaderTextName = "HeaderText";
    static constexpr std::string_view ViewportName = "Viewport";
    static constexpr std::string_view ContentName = "Content";
    static constexpr std::string_view OkButtonName = "OkButton";
    static constexpr std::string_view LabelName = "Label";

    // Canvas units, from the canvas's centre.
    static constexpr engine::Vector2 WindowSize{960.0f, 1400.0f};
    static constexpr engine::Vector2 HeaderPosition{0.0f, 640.0f};
    static constexpr engine::Vector2 HeaderSize{660.0f, 140.0f};
    static constexpr engine::Vector2 ViewportPosition{0.0f, 10.0f};
    static constexpr engine::Vector2 ViewportSize{900.0f, 1060.0f};
    static constexpr engine::Vector2 CellSize{200.0f, 280.0f};
    static constexpr engine::Vector2 CellSpacing{12.0f, 20.0f};
    static constexpr int ColumnCount = 4;
    static constexpr float GridPadding = 20.0f;
    static constexpr engine::Vector2 OkButtonPosition{0.0f, -610.0f};
    static constexpr engine::Vector2 OkButtonSize{320.0f, 110.0f};
    static constexpr engine::Vector2 SortButtonPosition{390.0f, 640.0f};

    static constexpr int HeaderFontSize = 56;
    static constexpr int ButtonFontSize = 48;
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HeaderOutlineColor{0.22f, 0.06f, 0.30f, 1.0f};
    static constexpr engine::Color OkOutlineColor{0.06f, 0.26f, 0.10f, 1.0f};

    static MergeCardListView& Build(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle

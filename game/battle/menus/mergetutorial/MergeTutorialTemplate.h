#pragma once
// Builds the merge tutorial popup into the battle canvas's window container, active and filling it:
// a black backdrop (alpha 0.5) that takes every tap and drag beneath, the window with its header
// ribbon, the picture of a hand dragging one card onto an equal card, a line that says so and the OK
// button at the window's foot. The OK button is a child of the popup itself, so tests and tools find
// it as MergeTutorial/OkButton. The objects belong to the parent given.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace Orrin::Game::Quillon::Battle {

class MergeTutorialView;

class MergeTutorialTemplate {
public:
    static constexpr std::string_view PopupName = "MergeTutorial";
    static constexpr std::string_view BackdropName = "Backdrop";
    static constexpr std::string_view WindowName = "Window";
    static constexpr std::string_view PanelName = "Panel";
    static constexpr std::string_view HeaderName = "Header";
    static constexpr std::string_view HeaderTextName = "HeaderText";
    static constexpr std::string_view PictureName = "Picture";
    static constexpr std::string_view CaptionName = "Caption";
    static constexpr std::string_view OkButtonName = "OkButton";
    static constexpr std::string_view LabelName = "Label";
    static constexpr std::string_view CaptionText =
        "Drag a card onto the same card\nto make it one level higher!";

    // Canvas units, from the canvas's centre.
    static constexpr engine::Vector2 WindowSize{900.0f, 1080.0f};
    static constexpr engine::Vector2 HeaderPosition{0.0f, 480.0f}; // from the window's centre
    static constexpr engine::Vector2 HeaderSize{600.0f, 140.0f};
    static constexpr engine::Vector2 PicturePosition{0.0f, 110.0f};
    static constexpr engine::Vector2 PictureSize{760.0f, 540.0f};
    static constexpr engine::Vector2 CaptionPosition{0.0f, -260.0f};
    static constexpr engine::Vector2 CaptionSize{800.0f, 140.0f};
    static constexpr engine::Vector2 OkButtonPosition{0.0f, -430.0f};
    static constexpr engine::Vector2 OkButtonSize{320.0f, 110.0f};

    static constexpr int HeaderFontSize = 56;
    static constexpr int CaptionFontSize = 40;
    static constexpr int ButtonFontSize = 48;
    static constexpr float BackdropAlpha = 0.5f;
    static constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color HeaderOutlineColor{0.04f, 0.18f, 0.30f, 1.0f};
    static constexpr engine::Color CaptionOutlineColor{0.05f, 0.10f, 0.20f, 1.0f};
    static constexpr engine::Color OkOutlineColor{0.06f, 0.26f, 0.10f, 1.0f};

    static MergeTutorialView& Build(engine::SceneObject& parent);
};

} // namespace Orrin::Game::Quillon::Battle

/*
 * Moves a simulated pointer over one button, presses, releases, leaves and then disables it, and
 * compares the image's colour at each stage with its own colour multiplied by the matching entry
 * of the button's colour block.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "support/InputTestSupport.h"

namespace {

using engine::Color;
using engine::SceneObject;

class SelectableTest : public inputtest::UiFixture {};

TEST_F(SelectableTest, ColorTintFollowsHoverPressAndInteractable) {
    SceneObject& object = Box("Button", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
    auto& image = *object.GetComponent<engine::ui::Image>();
    // With a base other than white, a tint that replaced the colour instead of multiplying it
    // would fail.
    image.SetColor(Color(0.5f, 1.0f, 1.0f, 1.0f));
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    const engine::ui::ColorBlock colors = button.Colors();

    pointer_.MoveTo({540.0f, 960.0f});
    EXPECT_EQ(image.GetColor(), Color(0.5f, 1.0f, 1.0f, 1.0f) * colors.highlightedColor);
    pointer_.Press({540.0f, 960.0f});
    EXPECT_EQ(image.GetColor(), Color(0.5f, 1.0f, 1.0f, 1.0f) * colors.pressedColor);
    pointer_.Release();
    pointer_.MoveTo({100.0f, 100.0f});
    EXPECT_EQ(image.GetColor(), Color(0.5f, 1.0f, 1.0f, 1.0f));
    button.SetInteractable(false);
    EXPECT_EQ(image.GetColor(), Color(0.5f, 1.0f, 1.0f, 1.0f) * colors.disabledColor);
    // Pressed right over the button, yet it must not count as pressed.
    pointer_.Press({540.0f, 960.0f});
    EXPECT_FALSE(button.IsPressed());
    pointer_.Release();
}

} // namespace

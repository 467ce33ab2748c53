/*
 * Checks that one pointer at a time owns the gesture: while it is down, events of other ids reach
 * neither the objects nor the shared pointer position. The tests drive pointer_, whose plain calls
 * act as the mouse and whose PressPointer family takes an id, then read the recorders' log or a
 * click counter. Ownership passes on with the release, and starts afresh when the owner presses
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using Calls = std::vector<std::string>;

class InputSystemOnePointerTest : public inputtest::UiFixture {};

TEST_F(InputSystemOnePointerTest, SecondFingerNeitherEndsNorJoinsARunningDrag) {
    SceneObject& source = Box("Source", nullptr, {300.0f, 960.0f}, {200.0f, 200.0f});
    source.AddComponent<inputtest::Recorder>(log_);
    SceneObject& target = Box("Target", nullptr, {800.0f, 960.0f}, {200.0f, 200.0f});
    target.AddComponent<inputtest::Recorder>(log_);
    SceneObject& buttonObject = Box("Button", nullptr, {540.0f, 400.0f}, {200.0f, 100.0f});
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    pointer_.Press({300.0f, 960.0f});
    // 50 units pass the drag threshold, so the drag is running before the log is cleared and the
    // second finger comes down.
    pointer_.MoveTo({350.0f, 960.0f});
    log_.Clear();
    // A second finger taps the button and slides over the target while the first one drags.
    pointer_.PressPointer(7, {540.0f, 400.0f});
    pointer_.MovePointer(7, {800.0f, 960.0f});
    pointer_.ReleasePointer(7, {800.0f, 960.0f});
    EXPECT_TRUE(log_.calls.empty());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    // Still the x of the dragging pointer, not the 800 that the second finger reached.
    EXPECT_EQ(engine::input::Pointer::CanvasPosition().x, 350.0f);

    pointer_.MoveTo({800.0f, 960.0f});
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"Source:Exit", "Target:Enter", "Source:Drag", "Source:Up", "Target:Drop",
                                 "Source:EndDrag"}));
}

TEST_F(InputSystemOnePointerTest, TheNextPressTakesThePointerOnceTheFirstLifts) {
    SceneObject& buttonObject = Box("Button", nullptr, {540.0f, 400.0f}, {200.0f, 100.0f});
    auto& button = buttonObject.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    // A finger held down elsewhere keeps the mouse out; once lifted, the mouse clicks.
    pointer_.PressPointer(3, {100.0f, 100.0f});
    // The finger at (100, 100) is off the button (x 440 to 640, y 350 to 450), yet it owns the
    // pointer, so this whole tap is dropped.
    pointer_.TapAt({540.0f, 400.0f});
    EXPECT_EQ(clicks, 0);
    pointer_.ReleasePointer(3, {100.0f, 100.0f});
    pointer_.TapAt({540.0f, 400.0f});
    EXPECT_EQ(clicks, 1);
    // And a finger taps once the mouse is up.
    pointer_.PressPointer(4, {540.0f, 400.0f});
    pointer_.ReleasePointer(4, {540.0f, 400.0f});
    EXPECT_EQ(clicks, 2);
}

TEST_F(InputSystemOnePointerTest, APressOfTheOwningPointerEndsItsLostGestureFirst) {
    SceneObject& source = Box("Source", nullptr, {300.0f, 960.0f}, {200.0f, 200.0f});
    source.AddComponent<inputtest::Recorder>(log_);

    pointer_.Press({300.0f, 960.0f});
    pointer_.MoveTo({350.0f, 960.0f});
    log_.Clear();
    pointer_.Press({300.0f, 960.0f}); // its release was lost
    // The old gesture closes as a normal release over the source would, click and drop included,
    // before the new Down. There is no second Enter because the pointer never left the source,
    // which spans x 200 to 400.
    EXPECT_EQ(log_.calls, (Calls{"Source:Up", "Source:Click", "Source:Drop", "Source:EndDrag", "Source:Down",
                                 "Source:InitDrag"}));
}

} // namespace

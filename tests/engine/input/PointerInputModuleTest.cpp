/*
 * Runs whole gestures through the pointer module and checks which object hears which event, and in
 * what order. Buttons are judged by click counts, other objects by Recorder components that write
 * "Name:Event" into the shared log_. The cases cover clicks and what blocks them, hover along the
 * parent chain, the drag threshold, drags handed to a parent, and gestures whose object or event
 * system goes away. A child's Box position counts from its parent's lower left corner, so hit
 * points have to be worked out through the parent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/ExecuteEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::input::PointerEventData;
using Calls = std::vector<std::string>;

class PointerInputModuleTest : public inputtest::UiFixture {};

TEST_F(PointerInputModuleTest, TapClicksButtonOnReleaseFrame) {
    SceneObject& object = Box("Button", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    int clicks = 0;
    int streamed = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    auto subscription =
        button.OnClickAsObservable().Subscribe([&streamed](const engine::Unit&) { ++streamed; });

    pointer_.Press({540.0f, 960.0f});
    // The press alone only marks the button as pressed; the click waits for the release.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(button.IsPressed());
    pointer_.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(streamed, 1);

    ASSERT_TRUE(pointer_.Tap(object));
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerInputModuleTest, ReleaseAwayFromThePressedObjectDoesNotClick) {
    SceneObject& object = Box("Button", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    pointer_.Press({540.0f, 960.0f});
    // Well below the button, which spans y 910 to 1010, so the release finds a different object
    // from the press.
    pointer_.MoveTo({540.0f, 300.0f});
    pointer_.Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
}

// One overlay over a button: where it sits in the tree, whether its group blocks raycasts, and
// whether a tap should still click.
struct OverlayCase {
    const char* name;
    bool childOfButton;
    bool groupBlocksRaycasts;
    bool clicks;
};

class OverlayTest : public inputtest::UiFixture, public testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayTest, ImageOverButtonBlocksOnlyWhenItIsNotPartOfIt) {
    const OverlayCase& c = GetParam();
    SceneObject& object = Box("Button", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });
    // A full-screen backdrop drawn after the button (a later sibling), or the button's own label.
    SceneObject& overlay = c.childOfButton ? Box("Label", &object, {100.0f, 50.0f}, {200.0f, 100.0f})
                                           : Box("Mask", nullptr, {540.0f, 960.0f}, {1080.0f, 1920.0f});
    // A blocking sibling takes the hit and has no button above it, so the click is lost. A
    // blocking label takes the hit too, but the press climbs to its parent, the button. With
    // blocking off, the ray passes through the mask to the button.
    overlay.AddComponent<engine::ui::CanvasGroup>().SetBlocksRaycasts(c.groupBlocksRaycasts);

    pointer_.Tap(object);
    EXPECT_EQ(clicks, c.clicks ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayTest,
                         testing::Values(OverlayCase{"SiblingMask", false, true, false},
                                         OverlayCase{"ChildImage", true, true, true},
                                         OverlayCase{"SiblingNotBlockingRaycasts", false, false, true}),
                         [](const testing::TestParamInfo<OverlayCase>& info) { return info.param.name; });

TEST_F(PointerInputModuleTest, CanvasGroupNotInteractableBlocksClick) {
    SceneObject& panel = Box("Panel", nullptr, {540.0f, 960.0f}, {600.0f, 600.0f});
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    // (300, 300) is the middle of the 600 x 600 panel, so the button lands at (540, 960) on the
    // canvas.
    SceneObject& object = Box("Button", &panel, {300.0f, 300.0f}, {200.0f, 100.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    // The group sits on the parent, so this shows that the flag reaches buttons further down, and
    // that turning it back on takes effect by the next tap.
    group.SetInteractable(false);
    pointer_.Tap(object);
    EXPECT_EQ(clicks, 0);
    group.SetInteractable(true);
    pointer_.Tap(object);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputModuleTest, GestureOrderPressDragReleaseDrop) {
    SceneObject& source = Box("Source", nullptr, {300.0f, 960.0f}, {200.0f, 200.0f});
    source.AddComponent<inputtest::Recorder>(log_);
    SceneObject& target = Box("Target", nullptr, {800.0f, 960.0f}, {200.0f, 200.0f});
    target.AddComponent<inputtest::Recorder>(log_);

    pointer_.Press({300.0f, 960.0f});
    pointer_.MoveTo({309.0f, 960.0f}); // 9 px: still under the threshold
    EXPECT_EQ(log_.calls, (Calls{"Source:Enter", "Source:Down", "Source:InitDrag"}));
    log_.Clear();
    // The distance counts from the press at x 300, not from the last position: this step is 1 px,
    // but the total is 10, which is enough. The same motion sends both BeginDrag and the first
    // Drag.
    pointer_.MoveTo({310.0f, 960.0f});
    EXPECT_EQ(log_.calls, (Calls{"Source:BeginDrag", "Source:Drag"}));
    log_.Clear();
    pointer_.MoveTo({800.0f, 960.0f});
    pointer_.Release();
    // Hover changes come before the drag of the same motion, and the drop comes before the end of
    // drag, so a target can act while the source is still being dragged. No click follows, since
    // the release is over another object.
    EXPECT_EQ(log_.calls, (Calls{"Source:Exit", "Target:Enter", "Source:Drag", "Source:Up", "Target:Drop",
                                 "Source:EndDrag"}));
}

TEST_F(PointerInputModuleTest, EnterAndExitFollowTheHoveredChain) {
    SceneObject& a = Box("A", nullptr, {300.0f, 960.0f}, {400.0f, 400.0f});
    a.AddComponent<inputtest::Recorder>(log_);
    // A's lower left corner is (100, 760), so the child is centred on (200, 860) and covers x 150
    // to 250 and y 810 to 910.
    SceneObject& child = Box("Child", &a, {100.0f, 100.0f}, {100.0f, 100.0f});
    child.AddComponent<inputtest::Recorder>(log_);
    SceneObject& b = Box("B", nullptr, {800.0f, 960.0f}, {200.0f, 200.0f});
    b.AddComponent<inputtest::Recorder>(log_);

    pointer_.MoveTo({400.0f, 1000.0f}); // A only
    pointer_.MoveTo({200.0f, 860.0f});  // onto the child: A stays entered
    pointer_.MoveTo({210.0f, 860.0f});  // still the child: nothing
    pointer_.MoveTo({800.0f, 960.0f});  // B
    pointer_.MoveTo({800.0f, 100.0f});  // nothing
    // Moving onto the child does not exit A, because A is still in the hovered chain. Leaving both
    // runs from the child upward, and finishes before B is entered.
    EXPECT_EQ(log_.calls, (Calls{"A:Enter", "Child:Enter", "Child:Exit", "A:Exit", "B:Enter", "B:Exit"}));
}

// Hands the gesture to the scroll view above it at its first drag, as a draggable list cell does.
class HandOverChild : public inputtest::Recorder {
public:
    HandOverChild(enginetest::CallLog& log, SceneObject& scroll) : Recorder(log), scroll_(scroll) {}
    // Records first, so the child's Drag is logged ahead of the scroll view's InitDrag and
    // BeginDrag, which are sent from inside the handover. Later drags go to the scroll view, so
    // this runs once per gesture.
    void OnDrag(PointerEventData& eventData) override {
        Recorder::OnDrag(eventData);
        engine::input::ExecuteEvents::HandOverDrag(eventData, scroll_);
    }

private:
    // Not owned; the scroll object has to be alive whenever a drag reaches this component.
    SceneObject& scroll_;
};

TEST_F(PointerInputModuleTest, HandOverRetargetsDragAndCancelsClick) {
    SceneObject& scroll = Box("Scroll", nullptr, {540.0f, 960.0f}, {800.0f, 800.0f});
    scroll.AddComponent<inputtest::Recorder>(log_);
    SceneObject& child = Box("Child", &scroll, {400.0f, 400.0f}, {200.0f, 200.0f});
    child.AddComponent<HandOverChild>(log_, scroll);

    pointer_.Press({540.0f, 960.0f});
    pointer_.Wait(10); // held in place
    // 15 px from the press begins the drag on the child, which hands it over at once.
    pointer_.MoveTo({540.0f, 975.0f});
    // The first motion after the handover: the pressed object is no longer the dragged one, so the
    // child gets its Up, and loses its click, before the scroll view's Drag.
    pointer_.MoveTo({540.0f, 990.0f});
    pointer_.Release();
    // Entered hit object first, then upward; the drop goes to the handler under the pointer.
    EXPECT_EQ(log_.calls, (Calls{"Child:Enter", "Scroll:Enter", "Child:Down", "Child:InitDrag",
                                 "Child:BeginDrag", "Child:Drag", "Scroll:InitDrag", "Scroll:BeginDrag",
                                 "Child:Up", "Scroll:Drag", "Child:Drop", "Scroll:EndDrag"}));
}

TEST_F(PointerInputModuleTest, HandOverOnTheLastMotionStillSendsNoClick) {
    SceneObject& scroll = Box("Scroll", nullptr, {540.0f, 960.0f}, {800.0f, 800.0f});
    scroll.AddComponent<inputtest::Recorder>(log_);
    SceneObject& child = Box("Child", &scroll, {400.0f, 400.0f}, {200.0f, 200.0f});
    child.AddComponent<HandOverChild>(log_, scroll);

    pointer_.Press({540.0f, 960.0f});
    pointer_.MoveTo({540.0f, 975.0f});
    log_.Clear();
    // With no motion after the handover, the release itself must send the child's Up and hold back
    // the click, although the pointer is still over the child.
    pointer_.Release();
    EXPECT_EQ(log_.calls, (Calls{"Child:Up", "Child:Drop", "Scroll:EndDrag"}));
}

TEST_F(PointerInputModuleTest, ButtonInsideDraggableParentLosesItsPressWhenTheDragBegins) {
    SceneObject& scroll = Box("Scroll", nullptr, {540.0f, 960.0f}, {800.0f, 800.0f});
    scroll.AddComponent<inputtest::Recorder>(log_);
    SceneObject& object = Box("Button", &scroll, {400.0f, 400.0f}, {200.0f, 200.0f});
    auto& button = object.AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.OnClick().AddListener([&clicks] { ++clicks; });

    // Two steps of 20 px each, so both send a Drag. The button takes the press while its parent
    // takes the drag, and that mismatch cancels the press; the release over the button then climbs
    // to the scroll view as a drop.
    pointer_.Drag({540.0f, 960.0f}, {540.0f, 1000.0f}, 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(log_.calls, (Calls{"Scroll:Enter", "Scroll:InitDrag", "Scroll:BeginDrag", "Scroll:Drag",
                                 "Scroll:Drag", "Scroll:Drop", "Scroll:EndDrag"}));
}

TEST_F(PointerInputModuleTest, DestroyedPressedObjectEndsTheGestureQuietly) {
    SceneObject& object = Box("Target", nullptr, {540.0f, 960.0f}, {200.0f, 200.0f});
    object.AddComponent<inputtest::Recorder>(log_);
    pointer_.Press({540.0f, 960.0f});
    SceneObject::Destroy(object);
    // Destruction happens at the end of the frame, so the object is really gone before the next
    // motion. That motion is 20 px and inside the old bounds, so a live object would have logged a
    // drag.
    Step();
    log_.Clear();
    pointer_.MoveTo({560.0f, 960.0f});
    pointer_.Release();
    EXPECT_TRUE(log_.calls.empty());
}

TEST_F(PointerInputModuleTest, DragThresholdIsMeasuredInWindowPixels) {
    // A 540 x 960 output showing the 1080 x 1920 canvas: one window pixel is two canvas pixels.
    engine::SoftwareRendererOptions options;
    options.width = 540;
    options.height = 960;
    options.canvasWidth = 1080;
    options.canvasHeight = 1920;
    auto renderer = engine::SoftwareRenderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    // Holds a raw pointer to the renderer, which is declared earlier and therefore destroyed
    // later. The frame after it lets the pointer mapping pick up the output size, as the halved
    // coordinates below confirm.
    engine::RenderSystem renderSystem(GetEngine(), renderer.get());
    Step();
    EXPECT_EQ(engine::input::Pointer::CanvasToWindow({540.0f, 960.0f}), (Vector2{270.0f, 480.0f}));

    SceneObject& object = Box("Source", nullptr, {540.0f, 960.0f}, {400.0f, 400.0f});
    object.AddComponent<inputtest::Recorder>(log_);
    pointer_.Press({540.0f, 960.0f});
    pointer_.MoveTo({558.0f, 960.0f}); // 18 canvas px = 9 window px
    // Measured in canvas units, 18 would already have passed the threshold of 10.
    EXPECT_EQ(std::count(log_.calls.begin(), log_.calls.end(), "Source:BeginDrag"), 0);
    EXPECT_EQ(engine::input::Pointer::CanvasPosition(), (Vector2{558.0f, 960.0f}));
    pointer_.MoveTo({560.0f, 960.0f}); // 10 window px
    EXPECT_EQ(std::count(log_.calls.begin(), log_.calls.end(), "Source:BeginDrag"), 1);
    pointer_.Release();
}

TEST_F(PointerInputModuleTest, EventsWithoutAnEventSystemAreDropped) {
    SceneObject& object = Box("Target", nullptr, {540.0f, 960.0f}, {200.0f, 200.0f});
    object.AddComponent<inputtest::Recorder>(log_);
    // Must come before the press: the event is then taken off the queue and discarded instead of
    // waiting for an event system to return. Pointer still reports the press, since its state does
    // not depend on one.
    engine::input::EventSystem::Current()->GetSceneObject().SetActive(false);
    pointer_.Press({540.0f, 960.0f});
    EXPECT_EQ(engine::input::InputSystem::PendingCount(), 0u);
    EXPECT_TRUE(engine::input::Pointer::IsPressed());
    pointer_.Release();
    EXPECT_TRUE(log_.calls.empty());
}

} // namespace

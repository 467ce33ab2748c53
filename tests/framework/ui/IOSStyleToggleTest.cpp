/*
 * Drives a switch view through real taps and frames and checks where its knob and background
 * colour are at given frames. The fixture wires a toggle, an image and a knob to the view and runs
 * one frame, so that the view has started before a test looks at it. A tap flips the toggle, whose
 * notification makes the view start an animation; the tests then sample knob and colour frame by
 * frame. Other cases interrupt an animation, destroy parts of the switch or leave parts out.
 */
#include "framework/ui/IOSStyleToggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "support/InputTestSupport.h"

namespace {

using engine::Color;
using engine::SceneObject;
using KestrelFramework::Fw::IOSStyleToggle;

// Compares within a few float steps, not bit for bit, since a fade computes its last colour.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// A 200 x 100 switch in the middle of the canvas: the toggle and its background image on one
// object, the knob a child designed at anchored x -30, the switch view on an object of its own.
class IOSStyleToggleTest : public inputtest::UiFixture {
protected:
    // Everything is set before the Step() at the end, in which the view starts and reads its
    // parts. The state is set without notifying, so the first display comes from the start and not
    // from a change.
    void Build(bool on) {
        SceneObject& object = Box("Switch", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
        background = object.GetComponent<engine::ui::Image>();
        background->SetColor(Color::White());
        toggle = &object.AddComponent<engine::ui::Toggle>();
        toggle->SetIsOnWithoutNotify(on);
        SceneObject& knob = Box("Knob", &object, {100.0f, 50.0f}, {80.0f, 80.0f}, false);
        handle = knob.GetRectTransform();
        // Both anchors at the centre make the anchored x an offset from the middle of the switch,
        // so the two rest positions mirror each other at -30 and 30.
        handle->SetAnchorMin({0.5f, 0.5f});
        handle->SetAnchorMax({0.5f, 0.5f});
        handle->SetAnchoredPosition({-30.0f, 4.0f});
        // An object of its own lets a test destroy the view while the toggle lives on.
        view = &Box("SwitchView", nullptr, {540.0f, 600.0f}, {10.0f, 10.0f}, false)
                    .AddComponent<IOSStyleToggle>();
        view->SetToggle(toggle);
        view->SetBackgroundImage(background);
        view->SetHandle(handle);
        Step();
    }
    float KnobX() const { return handle->AnchoredPosition().x; }

    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Image* background = nullptr;
    engine::RectTransform* handle = nullptr;
    IOSStyleToggle* view = nullptr;
};

// The knob is designed at x -30, so its travel is 30 and "on" rests at +30, with no slide on the
// way. The y of 4 must survive.
TEST_F(IOSStyleToggleTest, StartShowsTheStateAtOnceWithTheKnobAtItsDesignedTravel) {
    Build(true);
    EXPECT_FLOAT_EQ(view->HandleTravel(), 30.0f);
    EXPECT_FLOAT_EQ(KnobX(), 30.0f);
    EXPECT_FLOAT_EQ(handle->AnchoredPosition().y, 4.0f);
    ExpectColor(background->GetColor(), IOSStyleToggle::kOnColor);
}

TEST_F(IOSStyleToggleTest, TapOffSlidesTheKnobInHalfTheTimeTheColourFades) {
    Build(true);
    // Frames counted from the click's frame, which already advances the new slide.
    std::vector<float> knob;
    // Entry i holds the state after frame i + 1, because the tap's own frame is entry 0: knob[9]
    // is the tenth frame.
    std::vector<Color> colour;
    ASSERT_TRUE(pointer_.Tap(toggle->GetSceneObject()));
    ASSERT_FALSE(toggle->IsOn());
    knob.push_back(KnobX());
    colour.push_back(background->GetColor());
    for (int frame = 1; frame < 24; ++frame) {
        Step();
        knob.push_back(KnobX());
        colour.push_back(background->GetColor());
    }
    // 0.18 s is 10.8 frames: the knob is still travelling after 10 and home after 11.
    EXPECT_GT(knob[9], -30.0f);
    // Smaller than the frame before, so the knob is really moving towards -30.
    EXPECT_LT(knob[9], knob[8]);
    EXPECT_FLOAT_EQ(knob[10], -30.0f);
    // 0.36 s is 21.6 frames: the grey arrives after 22, the green fading all the way.
    EXPECT_GT(colour[10].r, IOSStyleToggle::kOnColor.r);
    // After 21 frames the red channel is still short of the grey's value.
    EXPECT_LT(colour[20].r, IOSStyleToggle::kOffColor.r);
    ExpectColor(colour[21], IOSStyleToggle::kOffColor);
    // 24 frames have run, more than the 21.6 of the longer fade, so the whole sequence must be
    // over.
    EXPECT_FALSE(view->CurrentAnimation().IsActive());
}

TEST_F(IOSStyleToggleTest, ASecondChangeLandsTheFirstSlideBeforeAnimatingFromThere) {
    Build(true);
    ASSERT_TRUE(pointer_.Tap(toggle->GetSceneObject()));
    // Kept so that the first animation can still be asked about once the view has begun the
    // second.
    const engine::Sequence first = view->CurrentAnimation();
    // Heard after the switch's own listener: what the second change starts from.
    float knobAtChange = 0.0f;
    Color colourAtChange;
    toggle->OnValueChanged().AddListener([&](bool) {
        knobAtChange = KnobX();
        colourAtChange = background->GetColor();
    });
    // Far fewer than the 10.8 frames of a slide, so the knob is caught between its ends.
    pointer_.Wait(4);
    const float knobMidway = KnobX();
    EXPECT_GT(knobMidway, -30.0f);
    ASSERT_TRUE(pointer_.Tap(toggle->GetSceneObject())); // its click lands 0.1 s after the first
    ASSERT_TRUE(toggle->IsOn());

    // Finished, not just dropped: the knob had jumped to -30 and the colour to grey before the
    // second slide began.
    EXPECT_TRUE(first.IsComplete());
    EXPECT_FLOAT_EQ(knobAtChange, -30.0f);
    ExpectColor(colourAtChange, IOSStyleToggle::kOffColor);
    EXPECT_GT(KnobX(), -30.0f); // the second slide is under way
    // 22 frames cover the 21.6 of the fade and with it the shorter slide.
    Steps(22);
    EXPECT_FLOAT_EQ(KnobX(), 30.0f);
    ExpectColor(background->GetColor(), IOSStyleToggle::kOnColor);
}

TEST_F(IOSStyleToggleTest, TheToggleStateIsShownWhateverTheNotificationSays) {
    Build(false);
    EXPECT_FLOAT_EQ(KnobX(), -30.0f);
    ExpectColor(background->GetColor(), IOSStyleToggle::kOffColor);
    // Toggle and notification now disagree: the toggle is on while the call says off. The view has
    // to follow the toggle.
    toggle->SetIsOnWithoutNotify(true);
    view->SwitchToggle(false);
    Steps(22);
    EXPECT_FLOAT_EQ(KnobX(), 30.0f);
    ExpectColor(background->GetColor(), IOSStyleToggle::kOnColor);
}

TEST_F(IOSStyleToggleTest, DestroyedSwitchLeavesTheToggleWorking) {
    Build(true);
    SceneObject::Destroy(handle->GetSceneObject());
    // Gives the destruction a frame to take effect before the tap.
    Step();
    // With the knob gone, the colour must still fade to grey.
    ASSERT_TRUE(pointer_.Tap(toggle->GetSceneObject()));
    Steps(22);
    EXPECT_FALSE(toggle->IsOn());
    ExpectColor(background->GetColor(), IOSStyleToggle::kOffColor);

    SceneObject::Destroy(view->GetSceneObject());
    Step();
    // The toggle was left off, so this tap turns it on, now with no view to react.
    ASSERT_TRUE(pointer_.Tap(toggle->GetSceneObject()));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(IOSStyleToggleTest, MissingPartsAreLoggedAndNothingIsListened) {
    engine::LogCapture log;
    SceneObject& object = Box("Switch", nullptr, {540.0f, 960.0f}, {200.0f, 100.0f});
    auto& lone = object.AddComponent<engine::ui::Toggle>();
    auto& switchView = object.AddComponent<IOSStyleToggle>();
    // Image and knob stay unset. The two gaps together give one error line, and the view must not
    // subscribe to the toggle.
    switchView.SetToggle(&lone);
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "IOSStyleToggle"), 1u);
    EXPECT_EQ(lone.OnValueChanged().ListenerCount(), 0u);
}

} // namespace

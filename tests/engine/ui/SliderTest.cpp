/*
 * Sets a slider's value by code and by a simulated pointer, and checks the value, the anchors of
 * its fill and handle, and the notifications. A listener added at the end of the fixture's
 * constructor appends each notified value to a shared list, so the tests compare the whole
 * sequence, including what must be absent from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::ui::Slider;

// A 1000 px track from x 40 to 1040 holding the fill area and the handle area.
class SliderTest : public inputtest::UiFixture {
protected:
    SliderTest() {
        SceneObject& object = Box("Slider", nullptr, {540.0f, 960.0f}, {1000.0f, 60.0f});
        slider_ = &object.AddComponent<Slider>();
        fill_ = Box("Fill", &object, {500.0f, 30.0f}, {0.0f, 60.0f}, false).GetRectTransform();
        // Pinned to the track's left edge with no size of its own, the fill gets its width only
        // from its max anchor, which the slider moves: 0.25 covers a quarter of the track.
        fill_->SetAnchorMin({0.0f, 0.0f});
        fill_->SetAnchorMax({0.0f, 1.0f});
        fill_->SetSizeDelta({0.0f, 0.0f});
        fill_->SetAnchoredPosition({0.0f, 0.0f});
        handle_ = Box("Handle", &object, {0.0f, 30.0f}, {40.0f, 60.0f}).GetRectTransform();
        slider_->SetFillRect(fill_);
        slider_->SetHandleRect(handle_);
        slider_->OnValueChanged().AddListener([this](float value) { values_.push_back(value); });
    }

    Slider* slider_ = nullptr;
    engine::RectTransform* fill_ = nullptr;
    engine::RectTransform* handle_ = nullptr;
    std::vector<float> values_;
};

TEST_F(SliderTest, SetValueWithoutNotifyMovesVisualsButDoesNotNotify) {
    slider_->SetValueWithoutNotify(0.25f);
    EXPECT_TRUE(values_.empty());
    EXPECT_FLOAT_EQ(slider_->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill_->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle_->AnchorMin().x, 0.25f);

    slider_->SetValue(1.5f); // clamped
    // The value is already 1 after clamping, so the list gets one entry from the two calls.
    slider_->SetValue(1.0f); // unchanged
    EXPECT_EQ(values_, (std::vector<float>{1.0f}));
}

TEST_F(SliderTest, WholeNumbersRoundInsideTheRange) {
    slider_->SetMinValue(0.0f);
    slider_->SetMaxValue(10.0f);
    slider_->SetWholeNumbers(true);
    slider_->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider_->Value(), 4.0f);
    // 3.6 rounds to 4, and (4 - 0) / (10 - 0) is 0.4.
    EXPECT_FLOAT_EQ(slider_->NormalizedValue(), 0.4f);
    slider_->SetValue(-2.0f);
    EXPECT_FLOAT_EQ(slider_->Value(), 0.0f);
}

TEST_F(SliderTest, ClickAndDragSetTheValueAlongTheTrack) {
    pointer_.Press({290.0f, 960.0f}); // a quarter of the track
    EXPECT_FLOAT_EQ(slider_->Value(), 0.25f);
    pointer_.MoveTo({795.0f, 965.0f}); // no threshold for a slider
    // (795 - 40) / 1000 = 0.755; the 5 px of vertical motion do not count.
    EXPECT_FLOAT_EQ(slider_->Value(), 0.755f);
    // Past the track's end at 1040, so the value stops at 1, and the release adds no notification.
    pointer_.MoveTo({1500.0f, 960.0f});
    pointer_.Release();
    EXPECT_FLOAT_EQ(slider_->Value(), 1.0f);
    EXPECT_EQ(values_, (std::vector<float>{0.25f, 0.755f, 1.0f}));
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider_->SetInteractable(false);
    pointer_.Drag({290.0f, 960.0f}, {800.0f, 960.0f}, 3);
    EXPECT_FLOAT_EQ(slider_->Value(), 0.0f);
    EXPECT_TRUE(values_.empty());
}

} // namespace

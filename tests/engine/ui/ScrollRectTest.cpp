#include <gtest/gtest.h>

#include "engine/input/ExecuteEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/InputTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::ScrollRect;

// A vertical list: a 600 x 800 viewport centred on the screen (y 560..1360) and a 600 x 2000
// content anchored at the viewport's top, so 1200 px are hidden below.
class ScrollRectTest : public inputtest::UiFixture {
protected:
    ScrollRectTest() {
        SceneObject& root = Box("Scroll", nullptr, {540.0f, 960.0f}, {600.0f, 800.0f});
        scroll_ = &root.AddComponent<ScrollRect>();
        SceneObject& viewport = Box("Viewport", &root, {300.0f, 400.0f}, {600.0f, 800.0f});
        viewport.AddComponent<engine::ui::RectMask2D>();
        SceneObject& content = Box("Content", &viewport, {0.0f, 0.0f}, {600.0f, 2000.0f});
        content_ = content.GetRectTransform();
        content_->SetAnchorMin({0.0f, 1.0f});
        content_->SetAnchorMax({1.0f, 1.0f});
        content_->SetPivot({0.5f, 1.0f});
        content_->SetSizeDelta({0.0f, 2000.0f});
        content_->SetAnchoredPosition({0.0f, 0.0f});
        scroll_->SetViewport(viewport.GetRectTransform());
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->SetInertia(false);
        Step();
    }

    ScrollRect* scroll_ = nullptr;
    engine::RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectTest, DragPastTheThresholdScrollsTheContent) {
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
    pointer_.Press({540.0f, 800.0f});
    pointer_.MoveTo({545.0f, 808.0f}); // under 10 px: nothing begins
    EXPECT_FALSE(scroll_->IsDragging());
    pointer_.MoveTo({540.0f, 820.0f}); // the drag begins here
    EXPECT_TRUE(scroll_->IsDragging());
    EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0.0f, 0.0f}));
    pointer_.MoveTo({560.0f, 1100.0f});
    // Moved by the motion since the drag began, vertically only.
    EXPECT_EQ(content_->AnchoredPosition(), (Vector2{0.0f, 280.0f}));
    pointer_.Release();
    EXPECT_FALSE(scroll_->IsDragging());
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f - 280.0f / 1200.0f);
}

TEST_F(ScrollRectTest, ClampedAtBothEnds) {
    // Each drag moves 555 px (its first step only begins it); three would be 1665.
    for (int i = 0; i < 3; ++i) {
        pointer_.Drag({540.0f, 600.0f}, {540.0f, 1340.0f}, 4);
    }
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 1200.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.0f);
    for (int i = 0; i < 3; ++i) {
        pointer_.Drag({540.0f, 1340.0f}, {540.0f, 600.0f}, 4);
    }
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionSetsTheContent) {
    int changes = 0;
    scroll_->OnValueChanged().AddListener([&changes](Vector2) { ++changes; });
    scroll_->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 900.0f);
    EXPECT_FLOAT_EQ(scroll_->VerticalNormalizedPosition(), 0.25f);
    Step();
    EXPECT_EQ(changes, 1);
    Step();
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollRectTest, InertiaCarriesTheReleaseAndDecaysWithinTheClamp) {
    scroll_->SetInertia(true);
    scroll_->SetVerticalNormalizedPosition(0.5f); // y 600
    pointer_.Drag({540.0f, 700.0f}, {540.0f, 900.0f}, 10);
    const float released = content_->AnchoredPosition().y;
    ASSERT_GT(scroll_->Velocity().y, 0.0f);
    Steps(5);
    const float coasted = content_->AnchoredPosition().y;
    EXPECT_GT(coasted, released);
    Steps(600);
    EXPECT_EQ(scroll_->Velocity(), (Vector2{0.0f, 0.0f}));
    EXPECT_LE(content_->AnchoredPosition().y, 1200.0f);
    EXPECT_GE(content_->AnchoredPosition().y, coasted);
}

// A list cell that gives a moving press to its scroll view, the way draggable cards do.
class HandingCell : public engine::Component, public engine::input::IDragHandler {
public:
    explicit HandingCell(SceneObject& scroll) : scroll_(scroll) {}
    int drags = 0;
    void OnDrag(engine::input::PointerEventData& eventData) override {
        ++drags;
        engine::input::ExecuteEvents::HandOverDrag(eventData, scroll_);
    }

private:
    SceneObject& scroll_;
};

TEST_F(ScrollRectTest, HandedOverDragScrollsFromTheHandOver) {
    SceneObject& cell = Box("Cell", &content_->GetSceneObject(), {300.0f, 1900.0f}, {600.0f, 200.0f});
    auto& handing = cell.AddComponent<HandingCell>(scroll_->GetSceneObject());
    // The cell sits at the top of the viewport: y 1260..1360.
    pointer_.Press({540.0f, 1300.0f});
    pointer_.Wait(8);
    pointer_.MoveTo({540.0f, 1312.0f}); // the cell hands over here
    EXPECT_TRUE(scroll_->IsDragging());
    EXPECT_EQ(content_->AnchoredPosition().y, 0.0f);
    pointer_.MoveTo({540.0f, 1000.0f}); // clamped at the top: moving down shows nothing new
    pointer_.MoveTo({540.0f, 1400.0f});
    pointer_.Release();
    EXPECT_EQ(handing.drags, 1);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 88.0f);
}

} // namespace

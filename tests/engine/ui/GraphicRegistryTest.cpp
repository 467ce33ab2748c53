/*
 * Checks which graphics a canvas point hits and in what order. The fixture lays out overlapping
 * images, and the tests compare the names returned by RaycastAll, topmost first, as they vary
 * sorting orders, raycast flags, canvas groups and masks. Hits are asked for without running a
 * frame; Step() is needed only in the nested canvas test, which also reads pixels to confirm that
 * drawing and hit order agree.
 */
#include "engine/ui/GraphicRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Keeps the order of the hits, so comparing the names checks the order as well as the set.
std::vector<std::string> Names(const std::vector<engine::ui::Graphic*>& hits) {
    std::vector<std::string> names;
    for (const engine::ui::Graphic* hit : hits) {
        names.push_back(hit->GetSceneObject().Name());
    }
    return names;
}

// Sibling order is part of the contract: the tests fetch Button as Child(1) and Cover as Child(2),
// with Label as Button's Child(0). Cover spans x 300 to 700 and Button x 100 to 500, so they
// overlap from 300 to 500, while Label covers 150 to 250 on both axes, clear of Cover.
class GraphicRaycast : public uitest::UiFixture {
protected:
    GraphicRaycast() {
        Fill("Panel", *canvasObject, Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Gray());
        engine::ui::Image& button =
            Fill("Button", *canvasObject, Rect(100.0f, 100.0f, 400.0f, 200.0f), Color::White());
        Fill("Label", button.GetSceneObject(), Rect(50.0f, 50.0f, 100.0f, 100.0f), Color::Black());
        Fill("Cover", *canvasObject, Rect(300.0f, 100.0f, 400.0f, 200.0f), Color::Red());
    }
};

TEST_F(GraphicRaycast, HitsComeTopmostFirstInReverseDrawOrder) {
    // Over the label only the button and panel lie beneath; the cover, a later sibling, is drawn
    // above the button where they overlap.
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({200.0f, 200.0f})),
              (std::vector<std::string>{"Label", "Button", "Panel"}));
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({400.0f, 200.0f})),
              (std::vector<std::string>{"Cover", "Button", "Panel"}));

    // A canvas created earlier but sorted higher is hit before this one.
    auto& overlay = engine::SceneObject::CreateUI("Overlay", nullptr, false);
    auto& top = overlay.AddComponent<engine::ui::Canvas>();
    top.SetSortingOrder(5);
    // The 10 x 10 popup contains the probed (355, 155), which also lies in the overlap of Cover
    // and Button, so a hit on it must list all four graphics.
    Fill("Popup", overlay, Rect(350.0f, 150.0f, 10.0f, 10.0f), Color::Green());
    overlay.SetActive(true);
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({355.0f, 155.0f})),
              (std::vector<std::string>{"Popup", "Cover", "Button", "Panel"}));
}

TEST_F(GraphicRaycast, NonTargetsInactiveObjectsAndNonBlockingGroupsLetHitsThrough) {
    engine::SceneObject* coverObject = &canvasObject->Child(2);
    // Guards the index above: if the fixture's sibling order changed, the test would stop here and
    // not go on with the wrong object.
    ASSERT_EQ(coverObject->Name(), "Cover");
    auto& group = coverObject->AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({400.0f, 200.0f})),
              (std::vector<std::string>{"Button", "Panel"}));
    // Blocking is restored first, so the next check depends on the graphic's own raycast flag and
    // not on the group.
    group.SetBlocksRaycasts(true);
    coverObject->GetComponent<engine::ui::Graphic>()->SetRaycastTarget(false);
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({400.0f, 200.0f})),
              (std::vector<std::string>{"Button", "Panel"}));
    coverObject->SetActive(false);
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({400.0f, 200.0f})),
              (std::vector<std::string>{"Button", "Panel"}));
}

// The label has no group of its own, so what is read from it comes from its ancestors. Alphas
// multiply, 0.5 * 0.5 = 0.25, and one non-interactable group is enough to disable it. Once the
// inner group ignores its parents, the outer one drops out of both: only the inner 0.5 is left and
// the label is interactable again.
TEST_F(GraphicRaycast, CanvasGroupsCombineInteractableAndAlphaUpTheTree) {
    engine::SceneObject& button = canvasObject->Child(1);
    engine::SceneObject& label = button.Child(0);
    auto& outer = canvasObject->AddComponent<engine::ui::CanvasGroup>();
    outer.SetAlpha(0.5f);
    auto& inner = button.AddComponent<engine::ui::CanvasGroup>();
    inner.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(label.GetComponent<engine::ui::Graphic>()->InheritedAlpha(), 0.25f);
    outer.SetInteractable(false);
    EXPECT_FALSE(engine::ui::CanvasGroup::IsInteractable(label));
    inner.SetIgnoreParentGroups(true);
    EXPECT_TRUE(engine::ui::CanvasGroup::IsInteractable(label));
    EXPECT_FLOAT_EQ(label.GetComponent<engine::ui::Graphic>()->InheritedAlpha(), 0.5f);
}

TEST_F(GraphicRaycast, RectMaskClipsHitsOfItsDescendants) {
    engine::ui::Image& viewport =
        Fill("Viewport", *canvasObject, Rect(600.0f, 600.0f, 200.0f, 200.0f), Color::Clear());
    viewport.GetSceneObject().AddComponent<engine::ui::RectMask2D>();
    // Spans x 600 to 1200 on the canvas, while the mask ends at 800, so x 700 is inside both and x
    // 900 only inside the content.
    engine::ui::Image& content =
        Fill("Content", viewport.GetSceneObject(), Rect(0.0f, 0.0f, 600.0f, 200.0f), Color::White());
    EXPECT_TRUE(content.Raycast({700.0f, 700.0f}));
    EXPECT_FALSE(content.Raycast({900.0f, 700.0f})); // inside the content, outside the mask
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll({900.0f, 700.0f})),
              (std::vector<std::string>{"Panel"}));
    // Disabling the component alone lifts the clipping; the viewport object stays active and the
    // content stays its child.
    viewport.GetSceneObject().GetComponent<engine::ui::RectMask2D>()->SetEnabled(false);
    EXPECT_TRUE(content.Raycast({900.0f, 700.0f}));
}

} // namespace

namespace {

TEST_F(GraphicRaycast, NestedCanvasOverridingSortingDrawsAndHitsAtItsOwnOrder) {
    engine::SceneObject& button = canvasObject->Child(1);
    engine::SceneObject& badgeObject = engine::SceneObject::CreateUI("Badge", &button);
    auto& nested = badgeObject.AddComponent<engine::ui::Canvas>();
    engine::ui::Image& badge =
        Fill("BadgeImage", badgeObject, Rect(200.0f, 50.0f, 100.0f, 100.0f), Color::Green());
    // Without an override it is part of the button: under the cover, a later sibling.
    const Vector2 point(470.0f, 220.0f);
    // The point lies inside Cover, Button and Panel as well as the badge, so only the order of the
    // names changes when the override is set.
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll(point)),
              (std::vector<std::string>{"Cover", "BadgeImage", "Button", "Panel"}));
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(1);
    EXPECT_EQ(Names(engine::ui::GraphicRegistry::RaycastAll(point)),
              (std::vector<std::string>{"BadgeImage", "Cover", "Button", "Panel"}));
    // The hit order above followed the new settings without a frame, but pixels have to be drawn
    // before they can be read.
    Step();
    EXPECT_TRUE(uitest::Near(renderer->ReadCanvasPixel(point), {0, 255, 0, 255}));
    // Below the parent canvas's order the badge goes beneath the cover again, so the red of the
    // cover shows.
    nested.SetSortingOrder(-1);
    Step();
    EXPECT_TRUE(uitest::Near(renderer->ReadCanvasPixel(point), {255, 0, 0, 255}));
    // Overriding the sorting doesn't make the nested canvas a root: the badge still belongs to the
    // fixture's canvas.
    EXPECT_EQ(&badge.GetCanvas()->RootCanvas(), canvas);
}

} // namespace

/*
 * Exercises small scene helpers for destroying objects, stretching rects, moving along z and
 * refitting content, on a panel with one self-fitting child. The child starts at 10 x 10, which
 * differs from its preferred 50 x 30, so a refit shows in its size. Destruction completes only
 * when a frame is stepped, so tests that need a gone object call Step first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "game/ui/LayoutRebuildUtil.h"
#include "game/ui/RectLayoutUtil.h"
#include "game/ui/SceneObjectUtil.h"
#include "game/ui/TransformUtil.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::ContentSizeFitter;

class SceneHelpers : public enginetest::EngineFixture {
protected:
    // A 200 x 100 panel with one child that wants to be 50 x 30 and fits itself to that.
    SceneHelpers() : panel(SceneObject::CreateUI("Panel")), child(SceneObject::CreateUI("Price", &panel)) {
        panel.GetRectTransform()->SetSizeDelta(Vector2(200.0f, 100.0f));
        child.GetRectTransform()->SetSizeDelta(Vector2(10.0f, 10.0f));
        auto& element = child.AddComponent<engine::ui::LayoutElement>();
        element.SetPreferredWidth(50.0f);
        element.SetPreferredHeight(30.0f);
        // The pointer is kept so that a test can list this fitter explicitly; the component
        // belongs to the child object.
        fitter = &child.AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    Vector2 ChildSize() const { return child.GetRectTransform()->SizeDelta(); }

    SceneObject& panel;
    SceneObject& child;
    ContentSizeFitter* fitter = nullptr;
};

TEST_F(SceneHelpers, DestroyIfAliveToleratesGoneObjectsAndClearsTheVariable) {
    Ref<SceneObject> effect(SceneObject::Create("Effect"));
    Ref<SceneObject> copy = effect;
    // Passing the address lets the helper empty the caller's variable at once, before any frame.
    // The copy is not touched and reads as gone only after the Step below.
    SceneObjectUtil::DestroyIfAlive(&effect);
    EXPECT_FALSE(effect);
    Step();
    EXPECT_FALSE(copy);
    // Gone objects are accepted by reference and by address, and so is a null address.
    SceneObjectUtil::DestroyIfAlive(copy);
    SceneObjectUtil::DestroyIfAlive(&copy);
    SceneObjectUtil::DestroyIfAlive(nullptr);
    EXPECT_FALSE(copy);
}

TEST_F(SceneHelpers, StretchToParentFillsTheParentWhateverTheEarlierAnchors) {
    engine::RectTransform& rect = *child.GetRectTransform();
    // These anchors span only 40 x 10 of the 200 x 100 panel, and the pivot and position are off
    // centre too, so a helper that left one of them in place would miss the values below.
    rect.SetAnchorMin(Vector2(0.7f, 0.2f));
    rect.SetAnchorMax(Vector2(0.9f, 0.3f));
    rect.SetPivot(Vector2(0.0f, 1.0f));
    rect.SetAnchoredPosition(Vector2(13.0f, -4.0f));
    RectLayoutUtil::StretchToParent(rect);
    EXPECT_EQ(rect.Rect().width, 200.0f);
    EXPECT_EQ(rect.Rect().height, 100.0f);
    EXPECT_EQ(rect.Pivot(), Vector2(0.5f, 0.5f));
    // Size alone would not reveal a shifted rect; a zero lower-left offset pins it to the parent's
    // corner.
    EXPECT_EQ(rect.OffsetMin(), Vector2(0.0f, 0.0f));
}

TEST_F(SceneHelpers, SetLocalZKeepsXAndY) {
    engine::Transform& transform = SceneObject::Create("Hit").GetTransform();
    transform.SetLocalPosition(engine::Vector3(1.5f, -2.0f, 3.0f));
    TransformUtil::SetLocalZ(transform, -7.0f);
    EXPECT_EQ(transform.LocalPosition(), engine::Vector3(1.5f, -2.0f, -7.0f));
}

TEST_F(SceneHelpers, RebuildFitsTheCollectedElementsAtOnce) {
    LayoutRebuildUtil::RebuildContentFitters(*panel.GetRectTransform());
    // No frame is stepped before this check, so the new size has to come from the call itself.
    EXPECT_EQ(ChildSize(), Vector2(50.0f, 30.0f));
}

TEST_F(SceneHelpers, RebuildWithAGivenListSkipsGoneElementsAndAnEmptyListDoesNothing) {
    // An explicit empty list means no fitters; it does not fall back to collecting them from the
    // panel, so the child keeps 10 x 10.
    LayoutRebuildUtil::RebuildContentFitters(*panel.GetRectTransform(), {});
    EXPECT_EQ(ChildSize(), Vector2(10.0f, 10.0f));

    SceneObject& gone = SceneObject::CreateUI("Gone", &panel);
    Ref<ContentSizeFitter> goneFitter(gone.AddComponent<ContentSizeFitter>());
    SceneObject::Destroy(gone);
    Step();
    // The gone reference comes first, so the helper must pass over it to reach the live fitter.
    LayoutRebuildUtil::RebuildContentFitters(*panel.GetRectTransform(),
                                             {goneFitter, Ref<ContentSizeFitter>(*fitter)});
    EXPECT_EQ(ChildSize(), Vector2(50.0f, 30.0f));
}

} // namespace
} // namespace Orrin::Game

/*
 * Checks how a window's view and body are shown in two stages: Show activates the view at once and
 * keeps the body hidden until a later frame. The view forwards its first frame to the reveal's
 * Start, which hides a view nobody has shown yet. A hide or a newer show drops the pending reveal.
 */
#include "game/battle/element/WindowReveal.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using engine::SceneObject;

// A window view as the battle's windows write it: Show and Hide through the reveal, the reveal's
// Start from its first frame.
class TestWindowView : public engine::Component {
public:
    void Show(SceneObject* body) { reveal.Show(*this, body); }
    void Hide() {
        // The pending reveal is dropped as well as the view hidden; otherwise a body could still
        // be activated after the window was closed.
        reveal.Cancel();
        GetSceneObject().SetActive(false);
    }
    WindowReveal reveal;

protected:
    void OnStart() override { reveal.Start(*this); }
};

class WindowReveals : public enginetest::EngineFixture {
protected:
    WindowReveals()
        : viewObject(SceneObject::Create("View")), view(viewObject.AddComponent<TestWindowView>()),
          body(SceneObject::Create("Body")) {}

    // Declared before `view`, whose initialiser adds the component to this object; members are
    // initialised in declaration order.
    SceneObject& viewObject;
    TestWindowView& view;
    SceneObject& body;
};

TEST_F(WindowReveals, TheFirstFrameHidesAViewNotShownYetAndAShowThenRevealsTheBodyAFrameLater) {
    Step();
    EXPECT_FALSE(viewObject.ActiveSelf());
    EXPECT_FALSE(view.reveal.ShownBeforeStart());

    view.Show(&body);
    EXPECT_TRUE(viewObject.ActiveSelf());
    EXPECT_FALSE(body.ActiveSelf());
    Step();
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_TRUE(viewObject.ActiveSelf());
}

TEST_F(WindowReveals, AShowBeforeTheFirstFrameStands) {
    view.Show(&body);
    EXPECT_TRUE(view.reveal.ShownBeforeStart());
    EXPECT_FALSE(body.ActiveSelf());
    // This frame runs Start, which must leave the view active because it was already shown. The
    // body is expected only after the second step.
    Step();
    EXPECT_TRUE(viewObject.ActiveSelf());
    Step();
    EXPECT_TRUE(body.ActiveSelf());
}

TEST_F(WindowReveals, AHideBeforeTheNextFrameKeepsTheBodyHidden) {
    Step();
    view.Show(&body);
    view.Hide();
    // Two frames, one more than a reveal needs in the first test, so a reveal that was still
    // pending would have shown by now.
    Steps(2);
    EXPECT_FALSE(body.ActiveSelf());
    EXPECT_FALSE(viewObject.ActiveSelf());
}

TEST_F(WindowReveals, ALaterShowTakesOverAPendingOneAndANullBodyShowsTheViewAtOnce) {
    Step();
    view.Show(&body);
    SceneObject& other = SceneObject::Create("Other");
    view.Show(&other);
    EXPECT_FALSE(other.ActiveSelf());
    Step();
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(body.ActiveSelf()); // the first reveal was dropped

    view.Hide();
    // With no body there is nothing to delay, and the step after it checks that no leftover work
    // hides the view again.
    view.Show(nullptr);
    EXPECT_TRUE(viewObject.ActiveSelf());
    Step();
    EXPECT_TRUE(viewObject.ActiveSelf());
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

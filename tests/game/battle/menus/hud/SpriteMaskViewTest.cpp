/*
 * Checks that a shape takes its target's size as its scale once, in the first frame that finds the
 * target with a width, and is then left alone. The fixture puts the shape and a zero-width target
 * under one root; the tests resize the target and step frames.
 */
#include "game/battle/menus/hud/SpriteMaskView.h"

#include <gtest/gtest.h>

#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/SpriteMask.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::SpriteMaskView;

class SpriteMaskViewTest : public hudtest::HudFixture {
protected:
    SpriteMaskViewTest() {
        engine::SceneObject& root = Box("Masked", nullptr, {0.0f, 0.0f}, {10.0f, 10.0f});
        // The width of 0 keeps the view waiting; the height of 40 alone must not count as a size.
        target = Box("Target", &root, {0.0f, 0.0f}, {0.0f, 40.0f}).GetRectTransform();
        engine::SceneObject& shapeObject = Box("Shape", &root, {0.0f, 0.0f}, {1.0f, 1.0f});
        shape = shapeObject.GetRectTransform();
        mask = &shapeObject.AddComponent<engine::ui::SpriteMask>();
        view = &root.AddComponent<SpriteMaskView>();
        view->SetFields(mask, shape, target);
    }

    engine::RectTransform* target = nullptr;
    engine::RectTransform* shape = nullptr;
    engine::ui::SpriteMask* mask = nullptr;
    SpriteMaskView* view = nullptr;
};

TEST_F(SpriteMaskViewTest, SizedOnceInTheFirstFrameTheTargetHasAWidth) {
    Steps(3);
    EXPECT_FALSE(view->IsDone());
    EXPECT_EQ(shape->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f));

    target->SetSizeDelta({200.0f, 50.0f});
    Step();
    EXPECT_TRUE(view->IsDone());
    // Width and height become x and y one to one, while z goes from 1 to 0.
    EXPECT_EQ(shape->LocalScale(), engine::Vector3(200.0f, 50.0f, 0.0f));

    target->SetSizeDelta({300.0f, 60.0f});
    // Reset by hand so that a later write, even of the old size, would show.
    shape->SetLocalScale({1.0f, 1.0f, 1.0f});
    Steps(2);
    EXPECT_EQ(shape->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f)); // never again
}

TEST_F(SpriteMaskViewTest, WithoutATargetItKeepsWaiting) {
    view->SetFields(mask, shape, nullptr);
    Steps(3);
    EXPECT_FALSE(view->IsDone());
    view->SetFields(mask, shape, target);
    target->SetSizeDelta({120.0f, 30.0f});
    Step();
    EXPECT_EQ(shape->LocalScale(), engine::Vector3(120.0f, 30.0f, 0.0f));
}

} // namespace

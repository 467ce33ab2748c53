/*
 * Checks how a column shares out its height among children and how a row aligns children that keep
 * their own sizes. The tests build a group, run one frame to lay it out, and compare the
 * children's rects in the group's local space, where the origin is the group's centre.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Rect;

// Moves the child's rect, which is relative to its own pivot, by the pivot's position in the
// parent. The result can be compared with the group's edges directly.
Rect InParent(const engine::SceneObject& child) {
    const engine::RectTransform& rect = *child.GetRectTransform();
    const Rect own = rect.Rect();
    const engine::Vector3 position = rect.LocalPosition();
    return Rect(own.x + position.x, own.y + position.y, own.width, own.height);
}

class StackLayout : public uitest::UiFixture {
protected:
    // Uses the same preferred and flexible values for both axes, so a child behaves alike in a row
    // and in a column.
    engine::SceneObject& Child(engine::SceneObject& parent, float preferred, float flexible) {
        engine::SceneObject& child = engine::SceneObject::CreateUI("Child", &parent);
        auto& element = child.AddComponent<engine::ui::LayoutElement>();
        element.SetPreferredHeight(preferred);
        element.SetPreferredWidth(preferred);
        element.SetFlexibleHeight(flexible);
        element.SetFlexibleWidth(flexible);
        return child;
    }
};

TEST_F(StackLayout, ColumnGivesTheSurplusToFlexibleChildrenAndSkipsInactiveOnes) {
    engine::SceneObject& column = Box("Column", *canvasObject, {0.0f, 0.0f}, {300.0f, 500.0f});
    auto& layout = column.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetPadding({10.0f, 10.0f, 10.0f, 10.0f});
    layout.SetSpacing(5.0f);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(true);
    // Off for the height only, so that the surplus goes by flexible height and the fixed child
    // keeps its 100. In width both children still fill the 280 inside the padding.
    layout.SetChildForceExpandHeight(false);
    engine::SceneObject& fixed = Child(column, 100.0f, 0.0f);
    Child(column, 40.0f, 0.0f).SetActive(false);
    engine::SceneObject& stretchy = Child(column, 50.0f, 1.0f);
    Step();

    // 480 inside the padding; 100 + 5 + 50 preferred leaves 325 for the one flexible child.
    EXPECT_EQ(InParent(fixed), Rect(-140.0f, 140.0f, 280.0f, 100.0f));
    // The height is 50 + 325 = 375. It starts 5 below the fixed child's bottom at 140, so it runs
    // from 135 down to -240, exactly the column's bottom edge plus padding.
    EXPECT_EQ(InParent(stretchy), Rect(-140.0f, -240.0f, 280.0f, 375.0f));
    // The preferred height counts what the active children ask for, 175, and not the 500 the
    // column has. The inactive child adds neither its 40 nor a spacing.
    EXPECT_FLOAT_EQ(layout.PreferredHeight(), 20.0f + 100.0f + 5.0f + 50.0f);
}

TEST_F(StackLayout, RowWithoutSizeControlPlacesChildrenByAlignmentKeepingTheirSizes) {
    engine::SceneObject& row = Box("Row", *canvasObject, {0.0f, 0.0f}, {500.0f, 100.0f});
    auto& layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Without forced expansion the 340 spare units stay outside the block, and the alignment alone
    // decides where it goes.
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(engine::ui::TextAnchor::LowerRight);
    engine::SceneObject& a = Box("A", row, {0.0f, 0.0f}, {100.0f, 40.0f});
    engine::SceneObject& b = Box("B", row, {0.0f, 0.0f}, {50.0f, 60.0f});
    Step();

    // 160 of content pushed to the right edge, bottoms on the lower edge.
    EXPECT_EQ(InParent(a), Rect(90.0f, -50.0f, 100.0f, 40.0f));
    // The row spans x -250 to 250, so the block starts at 250 - 160 = 90, and this child at 90 +
    // 100 + 10 = 200. The two heights differ, so equal bottoms at -50 show lower alignment and not
    // centring.
    EXPECT_EQ(InParent(b), Rect(200.0f, -50.0f, 50.0f, 60.0f));
}

} // namespace

/*
 * Checks where a grid puts its cells and how high it wants to be, first in two columns from the
 * upper-left, then as one centred row. The fixture sets up the grid and leaves the layout unrun,
 * so a test can change settings first and then trigger it with Step() or an immediate rebuild.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/ui/LayoutRebuilder.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Rect;
using engine::Vector2;
using engine::ui::GridLayoutGroup;

// A child's rect in its parent's local space.
Rect InParent(const engine::SceneObject& child) {
    const engine::RectTransform& rect = *child.GetRectTransform();
    const Rect own = rect.Rect();
    const engine::Vector3 position = rect.LocalPosition();
    // A rect is relative to its own pivot, and the local position says where that pivot is in the
    // parent. A 100 x 50 cell with a centred pivot at (-145, 168) has its own corner at (-50,
    // -25), which gives (-195, 143).
    return Rect(own.x + position.x, own.y + position.y, own.width, own.height);
}

class GridLayout : public uitest::UiFixture {
protected:
    GridLayout() {
        grid = &Box("Grid", *canvasObject, {0.0f, 0.0f}, {400.0f, 400.0f});
        layout = &grid->AddComponent<GridLayoutGroup>();
        layout->SetCellSize({100.0f, 50.0f});
        layout->SetSpacing({10.0f, 20.0f});
        layout->SetPadding({5.0f, 0.0f, 7.0f, 0.0f});
        layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        layout->SetConstraintCount(2);
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject::CreateUI("Cell" + std::to_string(i), grid);
        }
        // Leaves children 0, 1, 3 and 4 to fill two rows of two. The inactive one must take no
        // slot, so child 3 starts the second row.
        grid->Child(2).SetActive(false);
    }
    engine::SceneObject* grid = nullptr;
    GridLayoutGroup* layout = nullptr;
};

TEST_F(GridLayout, PlacesActiveChildrenInSiblingOrderFromTheUpperLeft) {
    Step();
    // The grid's local rect is (-200, -200, 400, 400); cells run 110 across and 70 down.
    const std::array<std::pair<int, Vector2>, 4> expected{
        {{0, {-195.0f, 143.0f}}, {1, {-85.0f, 143.0f}}, {3, {-195.0f, 73.0f}}, {4, {-85.0f, 73.0f}}}};
    // The first cell's x is -200 + 5 and its bottom is 200 - 7 - 50 = 143. Child 4, one step right
    // and one down, is at (-195 + 110, 143 - 70).
    for (const auto& [index, bottomLeft] : expected) {
        const Rect rect = InParent(grid->Child(static_cast<std::size_t>(index)));
        EXPECT_FLOAT_EQ(rect.x, bottomLeft.x) << index;
        EXPECT_FLOAT_EQ(rect.y, bottomLeft.y) << index;
        EXPECT_FLOAT_EQ(rect.width, 100.0f) << index;
        EXPECT_FLOAT_EQ(rect.height, 50.0f) << index;
    }
    // Top padding, two rows and the one gap between them make 127; counting the inactive child
    // would add a third row.
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 7.0f + 50.0f + 20.0f + 50.0f);
}

TEST_F(GridLayout, ChildAlignmentCentresTheBlockAndRowConstraintFillsColumns) {
    layout->SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    layout->SetConstraintCount(1);
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid->GetRectTransform());
    // Four cells in one row: 430 wide with spacing, more than the 395 left after padding, so
    // the block starts 5 + (400 - 435) / 2 in from the left; vertically centred below the padding.
    const Rect first = InParent(grid->Child(0));
    // This gives -212.5: a block too wide for the grid still centres, so it starts 12.5 units
    // outside the left edge.
    EXPECT_FLOAT_EQ(first.x, -200.0f + 5.0f + (400.0f - 435.0f) * 0.5f);
    EXPECT_FLOAT_EQ(first.YMax(), 200.0f - (7.0f + (400.0f - 57.0f) * 0.5f));
    // Child 4 is the fourth active cell, three steps of 110 along.
    EXPECT_FLOAT_EQ(InParent(grid->Child(4)).x, first.x + 330.0f);
}

} // namespace

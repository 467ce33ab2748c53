/*
 * Checks how a column count and a window width together decide the cell size of a card grid. The
 * fixture puts the grid and its adjuster on one object under a window; the tests let Reset find
 * the grid, hand over the window's rect and edit the count. Cells change once both grid and window
 * are known, and then through an edit call, so the width must be set before the edit that should
 * use it.
 */
#include "game/ui/GridAdjuster.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::GridLayoutGroup;

// A card list: a window of some width holding a grid of cards, both on UI objects.
class GridAdjusterTest : public enginetest::EngineFixture {
protected:
    GridAdjusterTest()
        : window(SceneObject::CreateUI("Window")), gridObject(SceneObject::CreateUI("Grid", &window)),
          grid(gridObject.AddComponent<GridLayoutGroup>()),
          adjuster(gridObject.AddComponent<GridAdjuster>()) {}
    void SetWindowWidth(float width) { window.GetRectTransform()->SetSizeDelta(Vector2(width, 1600.0f)); }

    // The references bind in this order, whatever the constructor's list says: window must come
    // before gridObject, which takes it as parent, and gridObject before the two components added
    // to it.
    SceneObject& window;
    SceneObject& gridObject;
    GridLayoutGroup& grid;
    GridAdjuster& adjuster;
};

struct GridCase {
    int columns;
    float windowWidth;
    int storedColumns;
    float scale;
    Vector2 cellSize;
};

class GridSizes : public GridAdjusterTest, public testing::WithParamInterface<GridCase> {};

TEST_P(GridSizes, ClampsTheColumnsAndSizesTheCellsFromTheWindowWidth) {
    const GridCase& c = GetParam();
    SetWindowWidth(c.windowWidth);
    adjuster.Reset();
    adjuster.SetWindowRectTransform(window.GetRectTransform());
    adjuster.SetColumnCount(c.columns);

    EXPECT_EQ(adjuster.ColumnCount(), c.storedColumns);
    EXPECT_FLOAT_EQ(adjuster.ColumnScale(), c.scale);
    EXPECT_EQ(grid.GetConstraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid.ConstraintCount(), c.storedColumns);
    EXPECT_NEAR(grid.CellSize().x, c.cellSize.x, 1e-3f);
    EXPECT_NEAR(grid.CellSize().y, c.cellSize.y, 1e-3f);
}

// Counts clamp to 2 through 6, so 1 and -3 store 2 and 9 stores 6. In these rows a cell is 0.18 by
// 0.25 of the window width, times the scale: 1000 * 0.18 * 1.29 = 232.2 and 1000 * 0.25 * 1.29 =
// 322.5.
INSTANTIATE_TEST_SUITE_P(ColumnCounts, GridSizes,
                         testing::Values(GridCase{4, 1000.0f, 4, 1.29f, {232.2f, 322.5f}},
                                         GridCase{1, 1000.0f, 2, 2.56f, {460.8f, 640.0f}},
                                         GridCase{-3, 1000.0f, 2, 2.56f, {460.8f, 640.0f}},
                                         GridCase{3, 1000.0f, 3, 1.71f, {307.8f, 427.5f}},
                                         GridCase{5, 1000.0f, 5, 1.03f, {185.4f, 257.5f}},
                                         GridCase{6, 500.0f, 6, 0.85f, {76.5f, 106.25f}},
                                         GridCase{9, 1080.0f, 6, 0.85f, {165.24f, 229.5f}}));

TEST_F(GridAdjusterTest, EveryEditResizesOnceTheGridAndTheWindowAreSet) {
    EXPECT_FLOAT_EQ(adjuster.ColumnScale(), 1.0f) << "before any edit";
    adjuster.SetColumnCount(9);
    EXPECT_EQ(adjuster.ColumnCount(), 6) << "clamped even before the grid is set";
    EXPECT_EQ(grid.CellSize(), Vector2(100.0f, 100.0f)) << "no grid taken yet";

    adjuster.Reset();
    EXPECT_EQ(adjuster.GridLayout(), &grid) << "the reset takes the grid on its own object";
    EXPECT_EQ(grid.CellSize(), Vector2(100.0f, 100.0f)) << "still no window";

    SetWindowWidth(1000.0f);
    adjuster.SetWindowRectTransform(window.GetRectTransform());
    // The count clamped to 6 outlives Reset, so handing over the window is enough to size the
    // cells: 1000 * 0.18 * 0.85 = 153.
    EXPECT_NEAR(grid.CellSize().x, 153.0f, 1e-3f);
    adjuster.SetColumnCount(2);
    EXPECT_NEAR(grid.CellSize().x, 460.8f, 1e-3f);
    EXPECT_EQ(grid.ConstraintCount(), 2);

    // A recompute at this width would give 500 * 0.18 * 2.56 = 230.4, so an unchanged 460.8 shows
    // that frames alone do not resize.
    SetWindowWidth(500.0f);
    Steps(3);
    EXPECT_NEAR(grid.CellSize().x, 460.8f, 1e-3f) << "the running game never recomputes the cells";
}

TEST_F(GridAdjusterTest, ResetOnAnObjectWithoutAGridTakesNone) {
    auto& loose = SceneObject::CreateUI("Loose").AddComponent<GridAdjuster>();
    loose.Reset();
    EXPECT_EQ(loose.GridLayout(), nullptr);
}

} // namespace
} // namespace Orrin::Game

/*
 * Lays children out in a grid of equal cells. CalculateAxis reports the size the grid asks for
 * along one axis, and PlaceCells then works out how many columns and rows to use and positions
 * each child. Both take the counts from the constraint, or from the space available when neither
 * columns nor rows are fixed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>

#include "engine/math/Mathf.h"

namespace engine::ui {

namespace {
// Integer division rounded up: 7 children at 3 per row give (7 + 2) / 3 = 3 rows.
int CeilDiv(int count, int per) {
    return (count + per - 1) / per;
}

// How many cells of `cell` fit in `size` with `spacing` between them; the small slack keeps an
// exact fit from rounding down.
int CellsFitting(float size, float cell, float spacing) {
    if (cell + spacing <= 0.0f) {
        return INT_MAX;
    }
    // n cells have only n - 1 gaps, so one spacing is added to the size before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. At least one cell is reported even
    // when none fits.
    return Mathf::Max(1, Mathf::FloorToInt((size + spacing + 0.001f) / (cell + spacing)));
}
} // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    // A count of at least 1 keeps CeilDiv from dividing by zero.
    LayoutSystem::SetProperty(*this, constraintCount_, Mathf::Max(count, 1));
}

LayoutGroup::AxisTotals GridLayoutGroup::CalculateAxis(int axis) const {
    const int count = static_cast<int>(RectChildren().size());
    AxisTotals totals;
    if (axis == 0) {
        int minColumns = 1;
        int preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, constraintCount_);
        } else {
            // Prefers a roughly square grid: 10 children have a root of about 3.16, so 4 columns.
            // The minimum stays at one column.
            preferredColumns = Mathf::CeilToInt(Mathf::Sqrt(static_cast<float>(count)));
        }
        const auto width = [&](int columns) {
            return Padding().Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) -
                   spacing_.x;
        };
        totals.min = width(minColumns);
        totals.preferred = width(Mathf::Max(preferredColumns, 1));
        return totals;
    }
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // The row count follows from the rect's current width, so the width must be settled before
        // this axis is calculated.
        const float width = SizeAlong(OwnRect(), 0) - Padding().Horizontal();
        rows = CeilDiv(count, CellsFitting(width, cellSize_.x, spacing_.x));
    }
    totals.min = Padding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    totals.preferred = totals.min;
    return totals;
}

void GridLayoutGroup::PlaceCells() {
    const std::vector<RectTransform*> children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    const float width = SizeAlong(OwnRect(), 0);
    const float height = SizeAlong(OwnRect(), 1);
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        cellsY = count > cellsX ? CeilDiv(count, cellsX) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        cellsX = count > cellsY ? CeilDiv(count, cellsY) : 1;
    } else {
        cellsX = CellsFitting(width - Padding().Horizontal(), cellSize_.x, spacing_.x);
        cellsY = CellsFitting(height - Padding().Vertical(), cellSize_.y, spacing_.y);
    }
    // Odd corner values mirror the columns, and values of 2 and above mirror the rows.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the columns and rows in use, so 3 children in a grid with room for 5 columns
        // are aligned as a block 3 wide.
        actualX = Mathf::Clamp(cellsX, 1, count);
        actualY = Mathf::Clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = Mathf::Clamp(cellsY, 1, count);
        actualX = Mathf::Clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required((cellSize_.x + spacing_.x) * static_cast<float>(actualX) - spacing_.x,
                           (cellSize_.y + spacing_.y) * static_cast<float>(actualY) - spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // With 3 cells per row, child 5 lands in column 2, row 1. Mirroring columns turns that
        // into 3 - 1 - 2 = 0.
        int column = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int row = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) {
            column = actualX - 1 - column;
        }
        if (cornerY == 1) {
            row = actualY - 1 - row;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Cells advance by size plus spacing from the start offset, and the child is given the
        // full cell size on both axes.
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                          cellSize_.y);
    }
}

} // namespace engine::ui

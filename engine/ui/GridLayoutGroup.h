#pragma once
// Lays its object's children out in cells of one size, `spacing` apart, filling rows (or
// columns, by startAxis) from the start corner in sibling order. The constraint fixes the
// column or row count; Flexible fits as many columns as the rect's width allows. The whole
// block of cells sits in the rect by childAlignment. Children are sized to the cell.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { LayoutSystem::SetProperty(*this, cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { LayoutSystem::SetProperty(*this, spacing_, spacing); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { LayoutSystem::SetProperty(*this, startCorner_, corner); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { LayoutSystem::SetProperty(*this, startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { LayoutSystem::SetProperty(*this, constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count); // at least 1

    // Both passes place whole cells: the vertical one again, after fitters may have changed the
    // grid's height.
    void SetLayoutHorizontal() override { PlaceCells(); }
    void SetLayoutVertical() override { PlaceCells(); }

protected:
    AxisTotals CalculateAxis(int axis) const override;

private:
    void PlaceCells();

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace engine::ui

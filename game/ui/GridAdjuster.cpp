/*
 * Turns a column count and a window width into the cell size of a grid. Each setter stores its
 * field and then runs one shared recompute, so the fields may arrive in any order and the layout
 * is written once both references resolve. Reset only refills the grid reference, without
 * recomputing.
 */
#include "game/ui/GridAdjuster.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Orrin::Game {

void GridAdjuster::Reset() {
    _gridLayoutGroup = GetComponent<engine::ui::GridLayoutGroup>();
}

void GridAdjuster::SetGridLayout(engine::ui::GridLayoutGroup* grid) {
    _gridLayoutGroup = grid;
    Validate();
}

void GridAdjuster::SetColumnCount(int count) {
    _columnCount = count;
    Validate();
}

void GridAdjuster::SetWindowRectTransform(engine::RectTransform* window) {
    _windowRectTransform = window;
    Validate();
}

void GridAdjuster::Validate() {
    _columnCount = std::clamp(_columnCount, MinColumnCount, MaxColumnCount);
    // The clamp keeps this index within 1 to 5, inside the six-entry table.
    columnScale_ = ColumnScales[static_cast<std::size_t>(_columnCount - 1)];
    engine::ui::GridLayoutGroup* grid = _gridLayoutGroup.Get();
    engine::RectTransform* window = _windowRectTransform.Get();
    if (grid == nullptr || window == nullptr) {
        return;
    }
    const float width = window->Rect().width;
    // The count only binds in fixed-column mode, so the grid is put in it.
    grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(_columnCount);
    // With 4 columns and a window 1000 wide, unit is 1.29 and the cells become 232.2 by 322.5.
    const float unit = width / 1000.0f * columnScale_;
    grid->SetCellSize(engine::Vector2(unit * BaseCellSize.x, unit * BaseCellSize.y));
}

} // namespace Orrin::Game

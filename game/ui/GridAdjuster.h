#pragma once
// Sizes the cells of a card grid from a column count and the width of the window it sits in, at
// set-up time: every edit of a field (each setter, as the object template or a tool sets it) clamps
// the column count to 2..6 and rewrites the grid's column count and cell size. The running game
// never recomputes; the grid keeps the cells fixed then. The grid and the window are held weakly.
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"

namespace Orrin::Game {

class GridAdjuster : public engine::Component {
public:
    static constexpr int DefaultColumnCount = 4;
    static constexpr int MinColumnCount = 2;
    static constexpr int MaxColumnCount = 6;
    // Indexed by column count - 1; a 1000-pixel window at scale 1 has cells of BaseCellSize.
    static constexpr std::array<float, 6> ColumnScales{5.18f, 2.56f, 1.71f, 1.29f, 1.03f, 0.85f};
    static constexpr engine::Vector2 BaseCellSize{180.0f, 250.0f};

    // Set-up reset: takes the grid layout on this component's own object (none if it has none).
    void Reset();

    engine::ui::GridLayoutGroup* GridLayout() const { return _gridLayoutGroup.Get(); }
    void SetGridLayout(engine::ui::GridLayoutGroup* grid);
    // The stored (clamped) count.
    int ColumnCount() const { return _columnCount; }
    void SetColumnCount(int count);
    engine::RectTransform* WindowRectTransform() const { return _windowRectTransform.Get(); }
    void SetWindowRectTransform(engine::RectTransform* window);
    // The scale of the last edit; 1 before any. Not part of the stored fields.
    float ColumnScale() const { return columnScale_; }

private:
    // Runs after every edit. With the grid or the window not set yet (fields are set one at a
    // time) only the column count and the scale are updated.
    void Validate();

    engine::Ref<engine::ui::GridLayoutGroup> _gridLayoutGroup;
    int _columnCount = DefaultColumnCount;
    engine::Ref<engine::RectTransform> _windowRectTransform;
    float columnScale_ = 1.0f;
};

} // namespace Orrin::Game

#pragma once
// The benchmarks' block of UI labels: on a new canvas, a row at the top-left holding `columns`
// vertical layouts of `rows` texts each, every column fitted around its labels and the row around
// the columns. `setUp(text, column, row)` gives each text its look and content. Returns the row.
#include <functional>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace bench {

inline engine::SceneObject& AddLabelColumns(int columns, int rows, float rowSpacing,
                                            engine::ui::RectOffset padding,
                                            const std::function<void(engine::ui::Text&, int, int)>& setUp) {
    auto& canvasObject = engine::SceneObject::CreateUI("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& row = engine::SceneObject::CreateUI("Row", &canvasObject);
    engine::RectTransform& rowRect = *row.GetRectTransform();
    rowRect.SetAnchorMin({0.0f, 1.0f});
    rowRect.SetAnchorMax({0.0f, 1.0f});
    rowRect.SetPivot({0.0f, 1.0f});
    auto& rowGroup = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    rowGroup.SetSpacing(12.0f);
    rowGroup.SetChildControlWidth(true);
    rowGroup.SetChildControlHeight(true);
    rowGroup.SetChildForceExpandWidth(false);
    rowGroup.SetChildForceExpandHeight(false);
    auto& rowFitter = row.AddComponent<engine::ui::ContentSizeFitter>();
    rowFitter.SetHorizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    rowFitter.SetVerticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    for (int c = 0; c < columns; ++c) {
        auto& column = engine::SceneObject::CreateUI("Column", &row);
        auto& columnGroup = column.AddComponent<engine::ui::VerticalLayoutGroup>();
        columnGroup.SetSpacing(rowSpacing);
        columnGroup.SetPadding(padding);
        columnGroup.SetChildControlWidth(true);
        columnGroup.SetChildControlHeight(true);
        columnGroup.SetChildForceExpandWidth(false);
        columnGroup.SetChildForceExpandHeight(false);
        for (int r = 0; r < rows; ++r) {
            auto& label = engine::SceneObject::CreateUI("Label", &column);
            setUp(label.AddComponent<engine::ui::Text>(), c, r);
        }
    }
    return row;
}

} // namespace bench

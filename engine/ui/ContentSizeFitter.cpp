/*
 * Reads the content's minimum or preferred size along one axis and writes it to the object's own
 * rect; without a RectTransform it does nothing.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutUtility.h"

namespace engine::ui {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (mode == FitMode::Unconstrained || !rect) {
        return;
    }
    // Unconstrained has already returned, so any mode but MinSize means PreferredSize here.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace engine::ui

/*
 * Lays out one subtree in place, starting with the root rect of the enabled canvases on its top
 * object. Two recursive walks then run as a pair, once for axis 0 and once for axis 1: fitters set
 * sizes on the way up, and groups place children on the way down. An inactive object ends either
 * walk, so nothing below it is touched.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
void FitBottomUp(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        FitBottomUp(object.Child(i), axis);
    }
    // By index, not by iterator: nothing a fit or an arrangement reaches adds components today, but
    // a list that grows under the walk must not be read through a stale iterator.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* fitter = SceneObject::Match<ContentSizeFitter>(*object.Components()[i]);
        if (fitter && fitter->Enabled()) {
            fitter->Fit(axis);
        }
    }
}

void ArrangeTopDown(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        auto* group = SceneObject::Match<LayoutGroup>(*object.Components()[i]);
        if (!group || !group->Enabled()) {
            continue;
        }
        if (axis == 0) {
            group->SetLayoutHorizontal();
        } else {
            group->SetLayoutVertical();
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ArrangeTopDown(object.Child(i), axis);
    }
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    SceneObject& object = root.GetSceneObject();
    // This comes before the walks because they size what lies below from this rect.
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->Enabled()) {
            canvas->RefreshRootRect();
        }
    }
    // Both walks finish axis 0 before axis 1 starts, so a height that depends on a width reads the
    // width of this pass.
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutGroup::TotalsScope keepTotals;
        FitBottomUp(object, axis);
        ArrangeTopDown(object, axis);
    }
}

} // namespace engine::ui

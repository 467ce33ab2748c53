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
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->Enabled()) {
            fitter->Fit(axis);
        }
    }
}

void ArrangeTopDown(SceneObject& object, int axis) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (!group->Enabled()) {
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
    for (Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->Enabled()) {
            canvas->RefreshRootRect();
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        FitBottomUp(object, axis);
        ArrangeTopDown(object, axis);
    }
}

} // namespace engine::ui

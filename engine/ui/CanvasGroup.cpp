#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

namespace {
// Calls visit(group) for each counted group from `object` up; stops where visit answers false
// or at a group that ignores its parents (after visiting it).
template <class Visit> void WalkGroups(const SceneObject& object, Visit visit) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}
} // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool result = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        result = group.Interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
    bool result = true;
    WalkGroups(object, [&](const CanvasGroup& group) {
        result = group.BlocksRaycasts();
        return result;
    });
    return result;
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& group) {
        alpha = alpha * group.Alpha();
        return true;
    });
    return alpha;
}

} // namespace engine::ui

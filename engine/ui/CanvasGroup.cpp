#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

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

bool CanvasGroup::FacesAway(const Canvas& canvas) const {
    const Transform& transform = GetTransform();
    // The axes at the pivot rather than the rect's corners: a rect of zero size still has a side.
    const Vector2 origin = canvas.WorldToScreen(transform.TransformPoint(Vector3(0.0f, 0.0f, 0.0f)));
    const Vector2 right = canvas.WorldToScreen(transform.TransformPoint(Vector3(1.0f, 0.0f, 0.0f))) - origin;
    const Vector2 up = canvas.WorldToScreen(transform.TransformPoint(Vector3(0.0f, 1.0f, 0.0f))) - origin;
    // Screen pixels are y-up: a front-facing rect keeps x to y counter-clockwise.
    const float turn = right.x * up.y - right.y * up.x;
    return turn < 0.0f;
}

bool CanvasGroup::HiddenByFacingAt(const SceneObject& object, const Canvas& canvas) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->IsActiveAndEnabled() && group->HideWhenFacingAway() && group->FacesAway(canvas)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace engine::ui

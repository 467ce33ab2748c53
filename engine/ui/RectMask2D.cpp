/*
 * Tests the mask's rect in two spaces: drawing gets a screen-pixel box around the projected
 * corners, while pointer hits are tested in the rect's own local space. The hit test therefore
 * follows a rotated mask exactly, where the drawn clip is wider.
 */
#include "engine/ui/RectMask2D.h"

#include <array>

#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Rect RectMask2D::ScreenClip(const Canvas& canvas) const {
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    ENGINE_ASSERT(rect != nullptr, "RectMask2D needs a RectTransform: " + GetSceneObject().Name());
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // The box grows from a real corner; starting at zero would stretch it to the screen's origin.
    Vector2 low = canvas.WorldToScreen(corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        const Vector2 pixel = canvas.WorldToScreen(corner);
        // A square of 100 pixels a side, turned by 45 degrees, gives a box about 141 pixels wide.
        low = {Mathf::Min(low.x, pixel.x), Mathf::Min(low.y, pixel.y)};
        high = {Mathf::Max(high.x, pixel.x), Mathf::Max(high.y, pixel.y)};
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectMask2D::ContainsCanvasPoint(const Canvas& canvas, Vector2 canvasPoint) const {
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect) {
        // An active mask without a rect makes AllContain reject the point.
        return false;
    }
    const Vector3 local = rect->InverseTransformPoint(canvas.CanvasToWorld(canvasPoint));
    return rect->Rect().Contains({local.x, local.y});
}

bool RectMask2D::AllContain(const SceneObject& object, const Canvas& canvas, Vector2 canvasPoint) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (RectMask2D* mask : at->GetComponents<RectMask2D>()) {
            if (mask->IsActiveAndEnabled() && !mask->ContainsCanvasPoint(canvas, canvasPoint)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace engine::ui

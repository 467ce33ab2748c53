/*
 * Gives drawable UI components their shared lookups: the canvas they belong to, the alpha they
 * inherit, the hit test and the mapping of local rects to the screen. The hit test takes a point
 * from canvas through world to local space, while drawing goes the other way, from local corners
 * through world space to pixels.
 */
#include "engine/ui/Graphic.h"

#include <array>

#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    ENGINE_ASSERT(rect != nullptr, "a UI graphic needs a RectTransform: " + GetSceneObject().Name());
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    for (const SceneObject* at = &GetSceneObject(); at; at = at->Parent()) {
        for (Canvas* canvas : at->GetComponents<Canvas>()) {
            if (canvas->Enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

float Graphic::InheritedAlpha() const {
    return CanvasGroup::AlphaAt(GetSceneObject());
}

bool Graphic::Raycast(Vector2 canvasPoint) const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const Canvas* canvas = GetCanvas();
    // GetCanvas looks only at the enabled flag, so a canvas on an inactive object is ruled out
    // here.
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return false;
    }
    const Canvas& root = canvas->RootCanvas();
    const RectTransform& rect = GetRectTransform();
    // Testing in local space lets a plain rect check hold for rotated and scaled graphics too.
    const Vector3 local = rect.InverseTransformPoint(root.CanvasToWorld(canvasPoint));
    if (!rect.Rect().Contains({local.x, local.y})) {
        return false;
    }
    return RectMask2D::AllContain(GetSceneObject(), root, canvasPoint) &&
           CanvasGroup::BlocksRaycastsAt(GetSceneObject());
}

Quad Graphic::ScreenQuad(const Canvas& canvas, const Rect& localRect) const {
    const Matrix4x4& toWorld = GetRectTransform().LocalToWorldMatrix();
    const Quad local = Quad::FromRect(localRect);
    Quad pixels;
    for (std::size_t i = 0; i < 4; ++i) {
        // Corners are mapped one by one, so a rotated rect stays a rotated quad.
        pixels.corners[i] =
            canvas.WorldToScreen(toWorld.MultiplyPoint3x4(Vector3(local.corners[i].x, local.corners[i].y)));
    }
    return pixels;
}

Rect Graphic::ScreenBounds(const Canvas& canvas, const Rect& localRect) const {
    const Quad quad = ScreenQuad(canvas, localRect);
    // Starts from a real corner, since starting from zero would pull the origin into the bounds. A
    // 100 by 100 pixel square turned 45 degrees gives bounds about 141 wide.
    Vector2 low = quad.corners[0];
    Vector2 high = low;
    for (const Vector2& corner : quad.corners) {
        low = {Mathf::Min(low.x, corner.x), Mathf::Min(low.y, corner.y)};
        high = {Mathf::Max(high.x, corner.x), Mathf::Max(high.y, corner.y)};
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace engine::ui

/*
 * Maps points between screen pixels and a rect's local space by way of world space. Both
 * directions find the rect's nearest enabled canvas, step up to its root, which does the screen
 * mapping, and answer nullopt when there is no canvas.
 */
#include "engine/ui/CanvasSpace.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

Canvas* CanvasSpace::CanvasOf(const RectTransform& rect) {
    for (const SceneObject* at = &rect.GetSceneObject(); at; at = at->Parent()) {
        for (Canvas* canvas : at->GetComponents<Canvas>()) {
            // Tests only the canvas's own flag, not whether its object is active in the hierarchy.
            if (canvas->Enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

std::optional<Vector2> CanvasSpace::PixelToLocal(const RectTransform& rect, Vector2 pixelPoint) {
    const Canvas* canvas = CanvasOf(rect);
    if (!canvas) {
        return std::nullopt;
    }
    const Canvas& root = canvas->RootCanvas();
    const Vector3 local = rect.InverseTransformPoint(root.CanvasToWorld(root.ScreenToCanvas(pixelPoint)));
    return Vector2{local.x, local.y};
}

std::optional<Vector2> CanvasSpace::LocalToPixel(const RectTransform& rect, Vector2 localPoint) {
    const Canvas* canvas = CanvasOf(rect);
    if (!canvas) {
        return std::nullopt;
    }
    const Canvas& root = canvas->RootCanvas();
    return root.WorldToScreen(rect.TransformPoint(Vector3(localPoint.x, localPoint.y)));
}

} // namespace engine::ui

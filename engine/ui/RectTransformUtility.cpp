/*
 * Converts between screen points and a rect's local space by way of a world point. With a camera,
 * that point is where the ray through the pixel crosses the rect's plane; without one, it comes
 * from the nearest enabled canvas at or above the rect. The containment test builds on the same
 * conversion, so a point that cannot be converted is not contained.
 */
#include "engine/ui/RectTransformUtility.h"

#include <optional>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
Canvas* CanvasOf(const RectTransform& rect) {
    for (const SceneObject* at = &rect.GetSceneObject(); at; at = at->Parent()) {
        for (Canvas* canvas : at->GetComponents<Canvas>()) {
            if (canvas->Enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

// Where the camera ray through the screen point meets the rect's plane.
std::optional<Vector3> RayOntoPlane(const Camera& camera, Vector2 screenPoint, const RectTransform& rect) {
    // Unprojecting one pixel at two depths gives the ray for perspective and orthographic cameras
    // alike.
    const Vector3 nearPoint =
        camera.ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, camera.NearClipPlane()));
    const Vector3 farPoint =
        camera.ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, camera.FarClipPlane()));
    const Vector3 normal = rect.Forward();
    const Vector3 direction = farPoint - nearPoint;
    const float facing = Vector3::Dot(direction, normal);
    // A ray along the plane has no single crossing, and the division below would blow up.
    if (Mathf::Abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    // The fraction of the way from the near point to the far one: with those at z 1 and z 101 and
    // a facing plane at z 26, it is 25 / 100 = 0.25. It is not limited to 0..1, so a plane outside
    // the clip range still gives a point.
    const float t = Vector3::Dot(rect.Position() - nearPoint, normal) / facing;
    return nearPoint + direction * t;
}
} // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (camera) {
        const std::optional<Vector3> hit = RayOntoPlane(*camera, screenPoint, rect);
        if (!hit) {
            return false;
        }
        world = *hit;
    } else {
        const Canvas* canvas = CanvasOf(rect);
        if (!canvas) {
            return false;
        }
        // The nearest canvas may be nested, so the step to world space goes through its root
        // canvas.
        world = canvas->RootCanvas().CanvasToWorld(canvas->ScreenToCanvas(screenPoint));
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (camera) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Without a camera a world point is a point of an overlay canvas at the default scaler
    // (reference width matched), so canvas units scale with the Screen's width.
    const float scale = Screen::Width() / static_cast<float>(Renderer::kReferenceWidth);
    // Height uses the width's ratio too: on a screen half the reference width, (200, 100) becomes
    // (100, 50).
    return {world.x * scale, world.y * scale};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.Rect().Contains(local);
}

} // namespace engine::ui

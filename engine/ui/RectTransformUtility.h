#pragma once
// Conversions between screen points (engine::Screen pixels from the bottom-left) and UI rects.
// `camera` is the camera the rect's canvas is seen through: null for an overlay canvas (the
// canvas's scaler maps screen to canvas), or the world camera of a WorldSpace canvas. Points
// map onto the rect's plane.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace engine::ui {

class RectTransformUtility {
public:
    // The point in `rect`'s local space under `screenPoint`. False (out untouched) when the rect
    // is under no canvas and no camera is given.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The screen point of a world point: through the camera, or with none as a default overlay
    // canvas shows it (canvas units times Screen width / reference width).
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // Whether the screen point lies inside the rect.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
};

} // namespace engine::ui

#pragma once
// Clips the drawing and the pointer hits of everything on its object and below it to its
// object's rect. Drawing is clipped to the rect's axis-aligned bounds in screen pixels (the renderer's canvas
// pixels), so a rotated mask clips to its bounding box. Disabled masks, and masks on inactive objects, clip
// nothing.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Canvas;

class RectMask2D : public Component {
public:
    // The clip in screen pixels (the renderer's canvas pixels) under `canvas` (the canvas drawing this
    // object).
    Rect ScreenClip(const Canvas& canvas) const;
    // Whether a point of `canvas`'s root space lies inside the mask's rect.
    bool ContainsCanvasPoint(const Canvas& canvas, Vector2 canvasPoint) const;
    // Whether every counted mask on `object` and above it contains the point.
    static bool AllContain(const SceneObject& object, const Canvas& canvas, Vector2 canvasPoint);
};

} // namespace engine::ui

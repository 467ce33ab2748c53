#pragma once
// Conversions between the pointer's renderer canvas pixels (y-up) and the local space of a UI
// rect, through the nearest enabled canvas above the rect. Widgets use it to read where a
// pointer lies inside them; the simulator uses it to find a rect's centre. Stateless.
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Canvas;

class CanvasSpace {
public:
    // The nearest enabled canvas on the rect's object or above it; null without one.
    static Canvas* CanvasOf(const RectTransform& rect);
    // Empty (nothing logged) when the rect is under no canvas.
    static std::optional<Vector2> PixelToLocal(const RectTransform& rect, Vector2 pixelPoint);
    static std::optional<Vector2> LocalToPixel(const RectTransform& rect, Vector2 localPoint);
};

} // namespace engine::ui

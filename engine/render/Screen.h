#pragma once
// The size of the screen cameras and UI measure against, in canvas pixels (the reference canvas,
// 1080 x 1920, unless a renderer with another canvas is drawing). Screen points are measured from
// the bottom-left, y-up; a window's letterbox is the Renderer's business (OutputToCanvas maps a
// pointer's window pixels here). Set by the RenderSystem; process-wide, reset through
// engine::TestReset. Main thread only.
// The orientation is what the platform layer (or a test) last reported; until one is reported,
// or after ClearOrientation, it follows the size: Portrait when the height is at least the width,
// else LandscapeLeft.
#include "engine/math/Vector2.h"
#include "engine/render/ScreenOrientation.h"

namespace engine {

class Screen {
public:
    static float Width();
    static float Height();
    static Vector2 Size() { return {Width(), Height()}; }
    static void SetSize(Vector2 size);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static void ClearOrientation();
};

} // namespace engine

#pragma once
// Pointer hits over every canvas: the graphics under a point, topmost first, in the reverse of
// draw order (canvases by sorting order then creation, each in hierarchy order; later drawn =
// on top). Only raycast targets that pass Graphic::Raycast are reported. Stateless: it walks
// CanvasRegistry's canvases at each call; the pointers are kept within the current frame.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::ui {

class Graphic;

class GraphicRegistry {
public:
    // `canvasPixel` in engine::Screen pixels (the renderer's canvas pixels from the bottom-left,
    // where the pointer is: Renderer::OutputToCanvas of a window position), mapped into each
    // canvas's own space by Canvas::ScreenToCanvas (the identity for an overlay canvas at the
    // reference resolution).
    static std::vector<Graphic*> RaycastAll(Vector2 canvasPixel);
};

} // namespace engine::ui

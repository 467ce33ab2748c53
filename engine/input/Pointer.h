#pragma once
// The one pointer (mouse and touch folded together): its position in window pixels and in renderer
// canvas pixels (both from the bottom-left, y-up), pressed or not, and the mapping between the two
// (through the drawing renderer's letterbox; without a renderer, a plain scale of the window onto
// the canvas). Process-wide, main thread only; InputSystem applies the frame's events in order;
// reset by the engine test-reset hook.
#include "engine/math/Vector2.h"

namespace engine::input {

struct PointerEvent;

class Pointer {
public:
    static Vector2 WindowPosition();
    static Vector2 CanvasPosition();
    static bool IsPressed();

    // The window's size in window pixels. Set by the platform adapter (at start and on resize);
    // unset, it is the renderer's output size, or the canvas size without a renderer.
    static Vector2 WindowSize();
    static void SetWindowSize(Vector2 size);

    static Vector2 WindowToCanvas(Vector2 windowPoint);
    static Vector2 CanvasToWindow(Vector2 canvasPoint);

    // Applies one event to the state (InputSystem calls it in queue order).
    static void Apply(const PointerEvent& event);
    static void Reset();
};

} // namespace engine::input

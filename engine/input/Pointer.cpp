/*
 * Holds the last applied pointer position and press flag in one static state, and converts points
 * between window and canvas. Both conversions ask for the window size and the active renderer at
 * each call, so a resize or a change of renderer affects the next result. They pass through the
 * renderer's output space, where y points down, and fall back to a plain scale when there is no
 * output of positive size.
 */
#include "engine/input/Pointer.h"

#include "engine/core/TestReset.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine::input {

namespace {
struct State {
    Vector2 windowPosition;
    bool pressed = false;
    Vector2 windowSize; // zero: not set by the platform
};

State& Current() {
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::input::Pointer", [] { Pointer::Reset(); }};

// The renderer the frame is drawn with: the render pass's, else the UI's standalone target.
Renderer* ActiveRenderer() {
    if (RenderSystem* system = RenderSystem::Current(); system && system->GetRenderer()) {
        return system->GetRenderer();
    }
    return ui::CanvasRegistry::RenderTarget();
}

Vector2 OutputSize(const Renderer& renderer) {
    return {static_cast<float>(renderer.OutputWidth()), static_cast<float>(renderer.OutputHeight())};
}
} // namespace

Vector2 Pointer::WindowPosition() {
    return Current().windowPosition;
}

Vector2 Pointer::CanvasPosition() {
    return WindowToCanvas(Current().windowPosition);
}

bool Pointer::IsPressed() {
    return Current().pressed;
}

Vector2 Pointer::WindowSize() {
    const State& state = Current();
    // Both sides must be positive: a size of 800 by 0 counts as not set and falls through to the
    // renderer.
    if (state.windowSize.x > 0.0f && state.windowSize.y > 0.0f) {
        return state.windowSize;
    }
    if (const Renderer* renderer = ActiveRenderer(); renderer && renderer->OutputWidth() > 0) {
        return OutputSize(*renderer);
    }
    return ui::CanvasRegistry::PixelCanvasSize();
}

void Pointer::SetWindowSize(Vector2 size) {
    Current().windowSize = size;
}

Vector2 Pointer::WindowToCanvas(Vector2 windowPoint) {
    const Vector2 window = WindowSize();
    const Renderer* renderer = ActiveRenderer();
    if (!renderer || renderer->OutputWidth() <= 0 || renderer->OutputHeight() <= 0) {
        const Vector2 canvas = ui::CanvasRegistry::PixelCanvasSize();
        return {windowPoint.x * canvas.x / window.x, windowPoint.y * canvas.y / window.y};
    }
    // Window pixels may differ from output pixels (a high-density display): scale, then flip to
    // the renderer's y-down output, which is where its letterbox is defined.
    const Vector2 output = OutputSize(*renderer);
    // For a window of 800 by 600 and an output of 1600 by 1200, window point (200, 150) gives x =
    // 200 * 1600 / 800 = 400 and y = (600 - 150) * 1200 / 600 = 900.
    const Vector2 outputPoint{windowPoint.x * output.x / window.x,
                              (window.y - windowPoint.y) * output.y / window.y};
    return renderer->OutputToCanvas(outputPoint);
}

Vector2 Pointer::CanvasToWindow(Vector2 canvasPoint) {
    const Vector2 window = WindowSize();
    const Renderer* renderer = ActiveRenderer();
    if (!renderer || renderer->OutputWidth() <= 0 || renderer->OutputHeight() <= 0) {
        const Vector2 canvas = ui::CanvasRegistry::PixelCanvasSize();
        return {canvasPoint.x * window.x / canvas.x, canvasPoint.y * window.y / canvas.y};
    }
    const Vector2 output = OutputSize(*renderer);
    const Vector2 outputPoint = renderer->CanvasToOutput(canvasPoint);
    // Undoes the scale and flip of WindowToCanvas: with the same sizes, output point (400, 900)
    // gives x = 200 and y = 600 - 900 * 600 / 1200 = 150.
    return {outputPoint.x * window.x / output.x, window.y - outputPoint.y * window.y / output.y};
}

void Pointer::Apply(const PointerEvent& event) {
    State& state = Current();
    // Taken from every kind of event, so a press or a release also moves the pointer.
    state.windowPosition = event.windowPosition;
    if (event.kind == PointerEventKind::Down) {
        state.pressed = true;
    } else if (event.kind == PointerEventKind::Up) {
        state.pressed = false;
    }
}

void Pointer::Reset() {
    Current() = State{};
}

} // namespace engine::input

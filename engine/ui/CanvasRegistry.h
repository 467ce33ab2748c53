#pragma once
// The process-wide list of enabled canvases and the UI's hook into the frame. It attaches the
// LayoutSystem to the current Engine's Layout phase when the first canvas is enabled (again when
// the Engine is recreated), and makes every enabled canvas a render layer of the current
// RenderSystem, registered in creation-serial order so that equal sorting orders draw in
// creation order (re-synced each layout pass, so a RenderSystem made after the canvases gets
// them too). It keeps each enabled canvas's layout mark for the LayoutSystem (a pass over the whole
// canvas): set when the canvas is enabled, on every canvas when one is enabled or disabled (which
// may make another one a root), and where the LayoutSystem asks. Holds weak handles only; canvases are
// owned by their objects. Reset by the test-reset hook.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Renderer;
class SceneObject;
} // namespace engine

namespace engine::ui {

class Canvas;

class CanvasRegistry {
public:
    // Called by Canvas when it is enabled / disabled.
    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);

    // Enabled canvases on active objects that draw separately, in draw order (bottom first:
    // sorting order, then creation serial).
    static std::vector<Canvas*> DrawOrder();
    // The root canvases among them, in the same order.
    static std::vector<Canvas*> RootCanvases();

    // The renderer of the current RenderSystem (null without one), and the size of the space
    // canvases draw in (engine::Screen's). Conveniences for callers mapping pointer positions.
    static Renderer* RenderTarget();
    static Vector2 PixelCanvasSize();

    // Layout marks. Above: the enabled canvases on `object` and its ancestors. Take answers the
    // marked canvases in creation-serial order and clears their marks.
    static void MarkLayoutDirtyAbove(const SceneObject& object);
    static void MarkAllLayoutDirty();
    static std::vector<Canvas*> TakeLayoutDirty();
    // Whether an enabled canvas is on `object`.
    static bool HasCanvasOn(const SceneObject& object);
    // The topmost enabled canvas on `object` or above it, when it is a root canvas; else null.
    static Canvas* RootCanvasAbove(const SceneObject& object);

    // Attaches to the current Engine and RenderSystem where not yet attached (idempotent).
    static void EnsureAttached();
    static void Reset();
};

} // namespace engine::ui

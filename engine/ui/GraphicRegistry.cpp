/*
 * Walks each separately drawn canvas in draw order, gathers the raycast targets hit at the pixel,
 * and reverses the whole list so that the topmost graphic comes first.
 */
#include "engine/ui/GraphicRegistry.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

namespace {
// Draw order within one canvas: pre-order, skipping subtrees that draw as their own canvas.
void Collect(const SceneObject& object, Vector2 canvasPoint, bool isRoot, std::vector<Graphic*>& hits) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // A nested canvas that overrides sorting has its own entry in DrawOrder, so walking into it
    // here would report its graphics twice. The starting object is exempt because it may be such a
    // canvas itself.
    if (!isRoot) {
        for (Canvas* nested : object.GetComponents<Canvas>()) {
            if (nested->Enabled() && nested->OverrideSorting()) {
                return;
            }
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->RaycastTarget() && graphic->Raycast(canvasPoint)) {
            hits.push_back(graphic);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(object.Child(i), canvasPoint, false, hits);
    }
}

} // namespace

std::vector<Graphic*> GraphicRegistry::RaycastAll(Vector2 canvasPixel) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : CanvasRegistry::DrawOrder()) {
        Collect(canvas->GetSceneObject(), canvas->ScreenToCanvas(canvasPixel), true, hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

} // namespace engine::ui

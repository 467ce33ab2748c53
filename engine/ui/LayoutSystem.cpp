#include "engine/ui/LayoutSystem.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

void LayoutSystem::Run() {
    // Every frame in full: the trees are small, and a full pass cannot miss a change that a
    // dirty flag would have had to catch.
    for (Canvas* canvas : CanvasRegistry::RootCanvases()) {
        if (RectTransform* rect = canvas->GetSceneObject().GetRectTransform()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
}

} // namespace engine::ui

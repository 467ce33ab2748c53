#include "game/ui/CanvasSafeAreaAdjuster.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SafeAreaProvider.h"

namespace Orrin::Game {

void CanvasSafeAreaAdjuster::OnStart() {
    engine::RectTransform* rect = GetSceneObject().GetRectTransform();
    if (rect == nullptr) {
        engine::Log::Error("CanvasSafeAreaAdjuster needs a UI object with a RectTransform", this);
        return;
    }
    const engine::Rect safeArea = engine::ui::SafeAreaProvider::SafeArea();
    const engine::Vector2 resolution = engine::ui::SafeAreaProvider::DisplayResolution();
    // Below one pixel the anchors would be divided by zero (or close to it); a platform reports
    // such a size while its window is minimised, and the last good layout is the better one.
    if (resolution.x < 1.0f || resolution.y < 1.0f) {
        return;
    }
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2((safeArea.x + safeArea.width) / resolution.x,
                                       (safeArea.y + safeArea.height) / resolution.y));
    rect->SetAnchorMin(engine::Vector2(safeArea.x / resolution.x, safeArea.y / resolution.y));
}

} // namespace Orrin::Game

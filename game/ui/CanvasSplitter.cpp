#include "game/ui/CanvasSplitter.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SafeAreaProvider.h"

namespace Orrin::Game {

namespace {
bool HasArea(engine::Vector2 size) {
    return size.x >= 1.0f && size.y >= 1.0f;
}
} // namespace

void CanvasSplitter::OnStart() {
    if (GetSceneObject().GetRectTransform() == nullptr) {
        engine::Log::Error("CanvasSplitter needs a UI object with a RectTransform", this);
        return;
    }
    const engine::Rect safeArea = engine::ui::SafeAreaProvider::SafeArea();
    const engine::Vector2 resolution = engine::ui::SafeAreaProvider::DisplayResolution();
    const engine::Vector2 screen = engine::ui::SafeAreaProvider::ScreenSize();
    // Both sizes are divisors below; a zero one (a minimised window) would put NaN or infinity
    // into the anchors, so the panels keep the layout they had.
    if (!HasArea(resolution) || !HasArea(screen)) {
        return;
    }
    const float resH = resolution.y;
    const float screenH = screen.y;
    // The split is measured from the screen's top by a share of the safe height whether or not an
    // entry uses the safe area: the flag moves only the outer edges.
    const float split = 1.0f - (safeArea.height * _topPanelRatio) / screenH;
    for (const SplitParam& param : _splitParamList) {
        engine::RectTransform* top = param.TopPanel.Get();
        engine::RectTransform* bottom = param.BottomPanel.Get();
        if (top == nullptr || bottom == nullptr) {
            continue;
        }
        top->SetAnchorMin(engine::Vector2(0.0f, split));
        top->SetAnchorMax(param.IsSafeAreaEnabled
                              ? engine::Vector2(1.0f, (safeArea.y + safeArea.height) / resH)
                              : engine::Vector2(1.0f, 1.0f));
        top->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
        top->SetOffsetMax(engine::Vector2(0.0f, 0.0f));

        bottom->SetAnchorMin(param.IsSafeAreaEnabled ? engine::Vector2(0.0f, safeArea.y / resH)
                                                     : engine::Vector2(0.0f, 0.0f));
        bottom->SetAnchorMax(engine::Vector2(1.0f, split));
        bottom->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
        bottom->SetOffsetMax(engine::Vector2(0.0f, 0.0f));
    }
}

} // namespace Orrin::Game

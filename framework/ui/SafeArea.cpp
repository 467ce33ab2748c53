#include "framework/ui/SafeArea.h"

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/SafeAreaProvider.h"

namespace KestrelFramework::Ferro::SafeTypes {

void SafeArea::OnStart() {
    panel_ = GetSceneObject().GetRectTransform();
    if (!panel_) {
        engine::Log::Error("SafeArea: its object has no UI rectangle to fit", this);
        return;
    }
    FitAndRecord();
}

void SafeArea::OnLateUpdate() {
    if (panel_ && ScreenChanged()) {
        FitAndRecord();
    }
}

bool SafeArea::ScreenChanged() const {
    const engine::Vector2 size = engine::ui::SafeAreaProvider::DisplayResolution();
    return engine::Screen::Orientation() != lastOrientation_ || size.x != lastWidth_ || size.y != lastHeight_;
}

void SafeArea::FitAndRecord() {
    const engine::Vector2 size = engine::ui::SafeAreaProvider::DisplayResolution();
    // Dividing by a zero side would write infinite or NaN anchors; the last fit stays instead, and
    // the record stays with it so that the next real size counts as a change.
    if (!(size.x > 0.0f && size.y > 0.0f)) {
        return;
    }
    ApplySafeArea(size.x, size.y);
    lastOrientation_ = engine::Screen::Orientation();
    lastWidth_ = size.x;
    lastHeight_ = size.y;
}

void SafeArea::ApplySafeArea(float width, float height) {
    const engine::Rect area = engine::ui::SafeAreaProvider::SafeArea();
    const engine::Vector2 anchorMin(area.x / width, area.y / height);
    const engine::Vector2 anchorMax(anchorMin.x + area.width / width, anchorMin.y + area.height / height);
    panel_->SetAnchorMin(anchorMin);
    panel_->SetAnchorMax(anchorMax);
}

} // namespace KestrelFramework::Ferro::SafeTypes

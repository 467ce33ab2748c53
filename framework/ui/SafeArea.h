#pragma once
// Keeps its own object's UI rectangle on the screen's safe area (what notches, rounded corners and
// system bars leave free) by writing only the rectangle's anchors, so the object is set up with zero
// offsets. Fits when it starts, then after each frame's updates refits whenever the orientation or
// the display resolution differs from the last fit; a change of the safe area alone waits for one
// of those. A zero width or height (a minimised window) keeps the last fit and records nothing, so
// the next real size refits. While its object is inactive nothing is compared.
#include "engine/core/Ref.h"
#include "engine/render/ScreenOrientation.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace KestrelFramework::Ferro::SafeTypes {

class SafeArea : public engine::Component {
protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool ScreenChanged() const;
    // Fits and records the screen it fitted, unless the resolution has a zero side.
    void FitAndRecord();
    void ApplySafeArea(float width, float height);

    engine::Ref<engine::RectTransform> panel_;
    engine::ScreenOrientation lastOrientation_ = engine::ScreenOrientation::Portrait;
    float lastWidth_ = 0.0f;
    float lastHeight_ = 0.0f;
};

} // namespace KestrelFramework::Ferro::SafeTypes

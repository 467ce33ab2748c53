#pragma once
// Slides its own UI rectangle in from, or out to, the left or the right by shifting both normalized
// anchors by 1.1 parent widths over DurationTime, and raises OnAnimationFinish when the slide ends.
// An in-slide treats the anchors at the call as the resting place, so play it on a rectangle at
// rest; an out-slide leaves the rectangle outside its parent, still active. The tweens belong to
// this component and end quietly with it; a new Play does not stop the running ones.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"
#include "framework/ui/SlideType.h"

namespace engine {
class RectTransform;
}

namespace KestrelFramework::Fw {

class SlideUIAnimation : public engine::Component {
public:
    // How far a slide moves the anchors, in parent widths.
    static constexpr float kSlideDistance = 1.1f;

    // Settings read when the component is created: play Type then.
    bool PlayOnAwake = false;
    SlideType Type = SlideType::RightIn;
    // The length of every slide, in seconds of game time.
    float DurationTime = 1.0f;

    // Raised once per slide, when the anchor-maximum tween completes.
    engine::SceneEvent<>& OnAnimationFinish() { return onAnimationFinish_; }

    // Starts a slide and returns at once. A value outside the four kinds logs one line and changes
    // nothing; so does a call before the component is created (no rectangle yet).
    void Play(SlideType kind);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::RectTransform> rect_;
    engine::SceneEvent<> onAnimationFinish_;
};

} // namespace KestrelFramework::Fw

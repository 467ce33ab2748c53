/*
 * Turns a slide kind into a starting and a final pair of anchors, then leaves the movement to two
 * tweens, one for each anchor. Play places the rectangle and returns; the tweens carry on through
 * captured weak handles, and the completion of the second raises the finish event. OnCreate has to
 * find the rectangle before Play can do anything.
 */
#include "framework/ui/SlideUIAnimation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace KestrelFramework::Fw {

void SlideUIAnimation::OnCreate() {
    rect_ = GetSceneObject().GetRectTransform();
    if (!rect_) {
        engine::Log::Error("SlideUIAnimation: its object has no UI rectangle; it cannot slide", this);
        return;
    }
    if (PlayOnAwake) {
        Play(Type);
    }
}

void SlideUIAnimation::Play(SlideType kind) {
    engine::RectTransform* rect = rect_.Get();
    if (rect == nullptr) {
        engine::Log::Error("SlideUIAnimation: Play without a UI rectangle; nothing slides", this);
        return;
    }
    // Read before the switch moves anything, so that an in-slide still knows where to end.
    // In-slides displace the rectangle now and keep these values as targets; out-slides leave it
    // and displace the targets. For anchors 0 to 1, RightIn starts at 1.1 to 2.1 and ends at 0 to
    // 1, while LeftOut ends at -1.1 to -0.1. Shifting both anchors equally keeps the width.
    const engine::Vector2 min = rect->AnchorMin();
    const engine::Vector2 max = rect->AnchorMax();
    const engine::Vector2 shift{kSlideDistance, 0.0f};
    engine::Vector2 minTarget = min;
    engine::Vector2 maxTarget = max;
    switch (kind) {
    case SlideType::RightIn:
        rect->SetAnchorMin(min + shift);
        rect->SetAnchorMax(max + shift);
        break;
    case SlideType::LeftIn:
        rect->SetAnchorMin(min - shift);
        rect->SetAnchorMax(max - shift);
        break;
    case SlideType::RightOut:
        minTarget = min + shift;
        maxTarget = max + shift;
        break;
    case SlideType::LeftOut:
        minTarget = min - shift;
        maxTarget = max - shift;
        break;
    // Also catches Count and numbers cast from outside the enum; returning here means no tween is
    // started.
    default:
        engine::Log::Error("SlideUIAnimation: unknown slide kind " + std::to_string(static_cast<int>(kind)) +
                               "; nothing slides",
                           this);
        return;
    }

    // The tweens hold the rectangle weakly and die with this component, so they never write to a
    // destroyed object nor raise the event of one.
    const engine::Ref<engine::RectTransform> target = rect_;
    // A getter has to return something even when the rectangle is gone; the matching setter then
    // discards whatever is computed from it.
    auto getMin = [target] { return target ? target->AnchorMin() : engine::Vector2{}; };
    auto setMin = [target](const engine::Vector2& value) {
        if (target) {
            target->SetAnchorMin(value);
        }
    };
    auto getMax = [target] { return target ? target->AnchorMax() : engine::Vector2{}; };
    auto setMax = [target](const engine::Vector2& value) {
        if (target) {
            target->SetAnchorMax(value);
        }
    };
    engine::Tweens::To<engine::Vector2>(getMin, setMin, minTarget, DurationTime).SetLink(*this);
    const engine::Ref<SlideUIAnimation> self(*this);
    // Both tweens get the same duration, and the callback hangs on one of them only, so a slide
    // does not report its end twice.
    engine::Tweens::To<engine::Vector2>(getMax, setMax, maxTarget, DurationTime)
        .SetLink(*this)
        .OnComplete([self] {
            if (SlideUIAnimation* animation = self.Get()) {
                animation->onAnimationFinish_.Invoke();
            }
        });
}

} // namespace KestrelFramework::Fw

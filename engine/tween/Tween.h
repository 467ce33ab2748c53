#pragma once
// A handle to one tween of a value (built by Tweens::To, MoveTo, ScaleTo, ShakePosition, ...).
// It starts from the value read when it was built, eases with DefaultEase (OutQuad) unless
// SetEase says otherwise, and first advances in the engine step of the frame it was built in.
// Placed in a Sequence, it belongs to the sequence, which reads its start value when its step begins.
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Sequence;

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    // Wraps a tween built by a factory and hands it to the TweenManager.
    static Tween Adopt(std::shared_ptr<detail::PropertyTween> core);

    Tween& SetEase(Ease ease) {
        Property().ease = ease;
        return *this;
    }
    float Duration() const { return Property().duration; }

private:
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::PropertyTween> core);
    detail::PropertyTween& Property() const { return static_cast<detail::PropertyTween&>(Core()); }
    std::shared_ptr<detail::PropertyTween> PropertyCore() const {
        return std::static_pointer_cast<detail::PropertyTween>(core_);
    }
};

} // namespace engine

#pragma once
// Shows a toggle as a sliding switch: the background image turns green when on and grey when off
// over 0.36 s, and the knob slides to +travel (on) or -travel (off) in half that time, where travel
// is the knob's |anchored x| when the component starts. A change while a slide runs first lands the
// running one at its end. The state is always read from the toggle. The scene owns the toggle,
// the image and the knob (weak handles here); set them before the component starts.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Image;
class Toggle;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class IOSStyleToggle : public engine::Component {
public:
    static constexpr engine::Color kOffColor{0.92f, 0.92f, 0.92f, 1.0f};
    static constexpr engine::Color kOnColor{0.2f, 0.84f, 0.3f, 1.0f};
    static constexpr float kSwitchDuration = 0.36f;

    // Scene fields.
    void SetToggle(engine::ui::Toggle* toggle);
    void SetBackgroundImage(engine::ui::Image* image);
    void SetHandle(engine::RectTransform* handle);

    // The toggle's value-changed listener: shows the toggle's state over the switch duration.
    void SwitchToggle(bool value);

    float HandleTravel() const { return handleTravel_; }
    // The slide now running or last run (empty before start).
    const engine::Sequence& CurrentAnimation() const { return animation_; }

protected:
    // Takes the travel, listens to the toggle and shows its state at once.
    void OnStart() override;

private:
    void AnimateSwitch(float duration);

    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<engine::ui::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _handle;
    float handleTravel_ = 0.0f;
    engine::Sequence animation_;
};

} // namespace KestrelFramework::Fw

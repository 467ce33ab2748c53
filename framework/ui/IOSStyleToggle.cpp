#include "framework/ui/IOSStyleToggle.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace KestrelFramework::Fw {

void IOSStyleToggle::SetToggle(engine::ui::Toggle* toggle) {
    _toggle = toggle;
}

void IOSStyleToggle::SetBackgroundImage(engine::ui::Image* image) {
    _backgroundImage = image;
}

void IOSStyleToggle::SetHandle(engine::RectTransform* handle) {
    _handle = handle;
}

void IOSStyleToggle::OnStart() {
    engine::ui::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr || !_backgroundImage || !_handle) {
        engine::Log::Error(
            "IOSStyleToggle: the toggle, background image or handle is not set; the switch stays as it is",
            this);
        return;
    }
    handleTravel_ = std::fabs(_handle->AnchoredPosition().x);
    // The toggle may outlive this component: the listener holds it weakly.
    const engine::Ref<IOSStyleToggle> self(*this);
    toggle->OnValueChanged().AddListener([self](bool value) {
        if (IOSStyleToggle* view = self.Get()) {
            view->SwitchToggle(value);
        }
    });
    AnimateSwitch(0.0f);
}

void IOSStyleToggle::SwitchToggle(bool value) {
    (void)value; // the toggle's own state is shown, whatever the notification said
    AnimateSwitch(kSwitchDuration);
}

void IOSStyleToggle::AnimateSwitch(float duration) {
    const engine::ui::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) {
        return;
    }
    const bool on = toggle->IsOn();
    const engine::Color targetColor = on ? kOnColor : kOffColor;
    const float targetX = on ? handleTravel_ : -handleTravel_;

    if (animation_.IsActive()) {
        animation_.Complete();
    }
    const engine::Ref<engine::ui::Image> image = _backgroundImage;
    const engine::Ref<engine::RectTransform> handle = _handle;
    engine::Tween colour =
        engine::Tweens::To<engine::Color>([image] { return image ? image->GetColor() : engine::Color(); },
                                          [image](const engine::Color& value) {
                                              if (image) {
                                                  image->SetColor(value);
                                              }
                                          },
                                          targetColor, duration);
    engine::Tween slide =
        engine::Tweens::To<float>([handle] { return handle ? handle->AnchoredPosition().x : 0.0f; },
                                  [handle](const float& x) {
                                      if (handle) {
                                          handle->SetAnchoredPosition({x, handle->AnchoredPosition().y});
                                      }
                                  },
                                  targetX, duration * 0.5f);
    animation_ = engine::Sequence::Create();
    animation_.Append(colour).Join(slide).SetLink(*this);
}

} // namespace KestrelFramework::Fw

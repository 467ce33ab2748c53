#include "framework/ui/Meter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace KestrelFramework::Fw {

void Meter::SetBackgroud(engine::ui::Image* image) {
    _backgroud = engine::Ref<engine::ui::Image>(image);
}

void Meter::SetNeedle(engine::ui::Image* image) {
    _needle = engine::Ref<engine::ui::Image>(image);
}

void Meter::OnCreate() {
    engine::ui::Image* background = _backgroud.Get();
    engine::RectTransform* rect = background ? background->GetSceneObject().GetRectTransform() : nullptr;
    if (!rect) {
        engine::Log::Warning("Meter: no background rectangle, so the needle will not travel", this);
        return;
    }
    width_ = rect->Rect().width;
}

void Meter::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    UpdateNeedle();
}

void Meter::UpdateNeedle() {
    engine::ui::Image* needle = _needle.Get();
    if (!needle) {
        return;
    }
    engine::Transform& transform = needle->GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    position.x = _value * width_ - 0.5f * width_;
    transform.SetLocalPosition(position);
}

} // namespace KestrelFramework::Fw

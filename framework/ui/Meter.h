#pragma once
// A horizontal gauge: a needle image slides along its local x across a background image according
// to a value from 0 to 1 (0 at the background's left end, 1 at its right end, for a needle whose
// parent is centred on the background). The travel is the background's width, measured once when
// the component is created; set both images before then. The scene owns the images (weak handles
// here). The stored value is not shown until Value is first written.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Image;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class Meter : public engine::Component {
public:
    float Value() const { return _value; }
    // Stores the value clamped to [0, 1] and moves the needle; without a needle only stores it.
    void SetValue(float value);

    // Fields set by the scene before the meter is created.
    engine::ui::Image* Backgroud() const { return _backgroud.Get(); }
    void SetBackgroud(engine::ui::Image* image);
    engine::ui::Image* Needle() const { return _needle.Get(); }
    void SetNeedle(engine::ui::Image* image);
    // The serialized value as the scene stores it: not clamped and not shown.
    void SetSerializedValue(float value) { _value = value; }

    // The needle's travel measured at creation; 0 before, or when there was no background.
    float Width() const { return width_; }

protected:
    void OnCreate() override;

private:
    void UpdateNeedle();

    engine::Ref<engine::ui::Image> _backgroud;
    engine::Ref<engine::ui::Image> _needle;
    float _value = 0.0f;
    float width_ = 0.0f;
};

} // namespace KestrelFramework::Fw

#pragma once
// A value in minValue..maxValue set by a press or drag along its track, left to right (read in
// the handle's parent rect, else the fill's; no drag threshold). The fill's anchors span 0..the
// normalised value and the handle is anchored at it. Value writes clamp (round with wholeNumbers)
// and raise onValueChanged on a change; SetValueWithoutNotify raises nothing (a settings screen
// showing a stored volume). Rects are weak handles.
#include "engine/core/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

class Slider : public Selectable, public input::IInitializePotentialDragHandler, public input::IDragHandler {
public:
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as 0..1 of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    SceneEvent<float>& OnValueChanged() { return onValueChanged_; }

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(input::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(input::PointerEventData& eventData) override;
    void OnDrag(input::PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const input::PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SceneEvent<float> onValueChanged_;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

} // namespace engine::ui

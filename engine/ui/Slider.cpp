/*
 * Maps a pointer position on a track to a value in the range, and the value back to the anchors of
 * the fill and handle. Presses and drags go through UpdateDrag and SetNormalizedValue to Set, the
 * one place that clamps, stores, redraws and notifies. Changes to the range or rounding run the
 * current value through Set again.
 */
#include "engine/ui/Slider.h"

#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {

namespace {
Ref<RectTransform> RefTo(RectTransform* rect) {
    return rect ? Ref<RectTransform>(*rect) : Ref<RectTransform>();
}

RectTransform* ParentRect(const RectTransform* rect) {
    if (!rect) {
        return nullptr;
    }
    const SceneObject* parent = rect->GetSceneObject().Parent();
    return parent ? parent->GetRectTransform() : nullptr;
}
} // namespace

void Slider::SetMinValue(float value) {
    if (minValue_ == value) {
        return;
    }
    minValue_ = value;
    Set(value_, true);
    // Needed besides Set, which returns early when the value still fits: 0.5 stays 0.5 when the
    // maximum goes from 1 to 2, yet its normalised position drops to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (maxValue_ == value) {
        return;
    }
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (wholeNumbers_ == value) {
        return;
    }
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = RefTo(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = RefTo(rect);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // Ordering the bounds first lets a range with minValue_ above maxValue_ clamp too.
    float clamped = Mathf::Clamp(value, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
    if (wholeNumbers_) {
        clamped = Mathf::Round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Compared after clamping, so dragging on past an end of the track raises no further events.
    if (value_ == clamped) {
        return;
    }
    value_ = clamped;
    // The value and visuals are up to date before listeners run, so a listener reading the slider
    // sees the new state.
    UpdateVisuals();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0.0f, fill->AnchorMin().y});
        fill->SetAnchorMax({normalized, fill->AnchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchorMin({normalized, handle->AnchorMin().y});
        handle->SetAnchorMax({normalized, handle->AnchorMax().y});
    }
}

void Slider::OnPointerDown(input::PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // The base handler returns nothing to tell whether it accepted the press, so the check is
    // repeated before the value moves.
    if (!IsInteractable()) {
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(input::PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(input::PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    UpdateDrag(eventData);
}

void Slider::UpdateDrag(const input::PointerEventData& eventData) {
    RectTransform* track = ParentRect(handleRect_.Get());
    if (!track) {
        track = ParentRect(fillRect_.Get());
    }
    if (!track) {
        return;
    }
    const std::optional<Vector2> local = CanvasSpace::PixelToLocal(*track, eventData.position);
    const Rect bounds = track->Rect();
    // Written as a negated comparison so that a NaN width is turned away along with zero and
    // negative ones, before the division.
    if (!local || !(bounds.width > 0.0f)) {
        return;
    }
    // With bounds.x -100 and width 200, a local x of 50 gives 150 / 200 = 0.75, which is 15 in a
    // range of 0..20.
    SetNormalizedValue(Mathf::Clamp01((local->x - bounds.x) / bounds.width));
}

} // namespace engine::ui

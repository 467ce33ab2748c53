#include "framework/ui/LockedToggle.h"

#include "engine/core/Log.h"
#include "engine/reactive/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace KestrelFramework::Fw {

void LockedToggle::SetToggledCanvasGroup(engine::ui::CanvasGroup* group) {
    _toggledCanvasGroup = group;
}

void LockedToggle::SetLockedCanvasGroup(engine::ui::CanvasGroup* group) {
    _lockedCanvasGroup = group;
}

void LockedToggle::SetTouchArea(engine::ui::Button* button) {
    _touchArea = button;
}

void LockedToggle::SetInitialState(bool isOn, bool isLocked) {
    _isOn = isOn;
    _isLocked = isLocked;
}

void LockedToggle::OnStart() {
    SetLocked(_isLocked);
    SetToggled(_isOn);
    if (engine::ui::Button* button = _touchArea.Get()) {
        button->OnClickAsObservable().Subscribe([this](const engine::Unit&) { HandleTouch(); }).AddTo(*this);
    } else {
        engine::Log::Error("LockedToggle: no touch area is set; touches cannot reach it", this);
    }
}

void LockedToggle::SetLocked(bool locked) {
    _isLocked = locked;
    if (locked) {
        SetAlpha(_lockedCanvasGroup, 1.0f);
        SetAlpha(_toggledCanvasGroup, 0.0f);
    } else {
        SetAlpha(_lockedCanvasGroup, 0.0f);
        SetAlpha(_toggledCanvasGroup, _isOn ? 1.0f : 0.0f);
    }
}

void LockedToggle::SetToggled(bool on) {
    if (_isLocked) {
        return;
    }
    _isOn = on;
    SetAlpha(_toggledCanvasGroup, on ? 1.0f : 0.0f);
}

void LockedToggle::HandleTouch() {
    SetToggled(!_isOn);
    onTouch_.Invoke(*this);
}

void LockedToggle::SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
    if (engine::ui::CanvasGroup* target = group.Get()) {
        target->SetAlpha(alpha);
    }
}

} // namespace KestrelFramework::Fw

/*
 * Holds a widget's on/off state and funnels clicks and setter calls into Set, which stores the
 * value, lets an active group object or turn the others off, then updates the check graphic and
 * tells listeners. Group membership follows enabling: a toggle joins when enabled or when given a
 * group while enabled, and leaves when disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    ToggleGroup* old = group_.Get();
    if (old == group) {
        return;
    }
    if (old) {
        old->UnregisterToggle(*this);
    }
    group_ = group ? Ref<ToggleGroup>(*group) : Ref<ToggleGroup>();
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic ? Ref<Graphic>(*graphic) : Ref<Graphic>();
    ShowState();
}

void Toggle::OnPointerClick(input::PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
    }
    ShowState();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) {
        group->UnregisterToggle(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    // Stored before the group is asked, so AnyTogglesOn sees the new value. Switching off the last
    // one on therefore finds none, and the value goes back to true.
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last toggle on in a group that must keep one stays on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowState();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::ShowState() {
    if (Graphic* graphic = graphic_.Get(); graphic && graphic->Enabled() != isOn_) {
        graphic->SetEnabled(isOn_);
    }
}

} // namespace engine::ui

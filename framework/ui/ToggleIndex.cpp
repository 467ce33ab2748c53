/*
 * Narrows the toggle's change notifications to the turn-on ones and forwards them with a number,
 * over a listener set up in OnCreate. Without a toggle, reading the state gives off and setting it
 * does nothing.
 */
#include "framework/ui/ToggleIndex.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace KestrelFramework::Fw {

void ToggleIndex::OnCreate() {
    engine::ui::Toggle* toggle = GetComponent<engine::ui::Toggle>();
    if (toggle == nullptr) {
        engine::Log::Error("ToggleIndex: no toggle on its object; it reports nothing", this);
        return;
    }
    toggle_ = toggle;
    // The toggle may outlive this component (removed alone): the listener holds it weakly.
    const engine::Ref<ToggleIndex> self(*this);
    toggle->OnValueChanged().AddListener([self](bool on) {
        if (ToggleIndex* index = self.Get(); index != nullptr && on) {
            // Index is read when the event is raised, so a number assigned after creation is the
            // one reported.
            index->onToggleEvent_.Invoke(index->Index);
        }
    });
}

bool ToggleIndex::isOn() const {
    const engine::ui::Toggle* toggle = toggle_.Get();
    return toggle != nullptr && toggle->IsOn();
}

void ToggleIndex::SetIsOn(bool on) {
    if (engine::ui::Toggle* toggle = toggle_.Get()) {
        toggle->SetIsOn(on);
    }
}

} // namespace KestrelFramework::Fw

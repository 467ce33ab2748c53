/*
 * Keeps at most one registered toggle on by switching the others off through their own setters, so
 * each change passes through Toggle::Set, which in turn calls back into this group. The list holds
 * weak handles, so readers skip dead entries, and registering, unregistering and the start check
 * drop them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

// The given toggle must already be on: each other toggle going off asks AnyTogglesOn, and finding
// this one lets it stay off instead of switching itself back on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Over a snapshot: a listener of a toggle turning off may regroup toggles.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& entry : toggles) {
        Toggle* other = entry.Get();
        if (!other || other == &toggle) {
            continue;
        }
        if (notify) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& entry) {
        const Toggle* toggle = entry.Get();
        return toggle && toggle->IsOn();
    });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> result;
    for (const Ref<Toggle>& entry : toggles_) {
        if (Toggle* toggle = entry.Get(); toggle && toggle->IsOn()) {
            result.push_back(toggle);
        }
    }
    return result;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    if (!allowSwitchOff_) {
        return;
    }
    // Copied because listeners may change the registrations during the loop. The keep-one rule in
    // Toggle::Set can't undo this, as switching off is allowed here.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& entry : toggles) {
        if (Toggle* toggle = entry.Get()) {
            if (notify) {
                toggle->SetIsOn(false);
            } else {
                toggle->SetIsOnWithoutNotify(false);
            }
        }
    }
}

// Registering twice keeps the first entry and its place in the order.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& entry) { return !entry; });
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&toggle](const Ref<Toggle>& entry) { return entry.Get() == &toggle; })) {
        toggles_.push_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& entry) { return !entry || entry.Get() == &toggle; });
}

std::size_t ToggleGroup::ToggleCount() const {
    return static_cast<std::size_t>(std::count_if(
        toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& entry) { return static_cast<bool>(entry); }));
}

void ToggleGroup::OnStart() {
    EnsureValidState();
}

void ToggleGroup::EnsureValidState() {
    // Dead handles go first, so front() below yields a live toggle.
    std::erase_if(toggles_, [](const Ref<Toggle>& entry) { return !entry; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front().Get()->SetIsOn(true);
    }
    // More than one on (set up that way in a template): the first stays on.
    const std::vector<Toggle*> on = ActiveToggles();
    // With A off and B and C on, the list is B, C: B stays and C is turned off, raising its
    // notification.
    if (on.size() > 1) {
        NotifyToggleOn(*on.front());
    }
}

} // namespace engine::ui

#pragma once
// Makes its toggles mutually exclusive: at most one on, and exactly one while switching off is
// not allowed (at its start the first registered toggle is turned on when none is). Toggles
// register themselves while enabled (Toggle::SetGroup); the group keeps weak handles, in
// registration order.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // Turns every other registered toggle off, raising their notifications when `notify`.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const; // the toggles that are on, in registration order
    // Turns every toggle off when switching off is allowed (else nothing).
    void SetAllTogglesOff(bool notify = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    std::size_t ToggleCount() const;

protected:
    void OnStart() override;

private:
    void EnsureValidState();

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace engine::ui

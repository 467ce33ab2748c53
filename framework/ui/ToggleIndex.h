#pragma once
// Gives the toggle on its own object a number and raises OnToggleEvent with it each time the toggle
// turns on (turning off raises nothing). Index is set in the scene or by the owner (a tab switcher
// numbers its tabs). The toggle is found when the component is created; without one the component
// logs once and does nothing.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine::ui {
class Toggle;
}

namespace KestrelFramework::Fw {

class ToggleIndex : public engine::Component {
public:
    int Index = 0;

    engine::SceneEvent<int>& OnToggleEvent() { return onToggleEvent_; }

    // The toggle's state; setting it on notifies, so OnToggleEvent is raised through the toggle.
    bool isOn() const;
    void SetIsOn(bool on);

    engine::ui::Toggle* GetToggle() const { return toggle_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Toggle> toggle_;
    engine::SceneEvent<int> onToggleEvent_;
};

} // namespace KestrelFramework::Fw

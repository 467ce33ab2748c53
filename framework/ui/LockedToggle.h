#pragma once
// An on/off switch made of two canvas groups and a touch button that can be locked. A touch flips
// the state unless locked, then raises OnTouch with this toggle, locked or not (so a listener reads
// the new IsOn). While locked only the locked group shows; the on state is kept, cannot change, and
// shows again on unlocking. The scene owns the groups and the button (weak handles here).
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine::ui {
class Button;
class CanvasGroup;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class LockedToggle : public engine::Component {
public:
    // Scene fields, set before the component starts; the two flags are the initial state.
    void SetToggledCanvasGroup(engine::ui::CanvasGroup* group);
    void SetLockedCanvasGroup(engine::ui::CanvasGroup* group);
    void SetTouchArea(engine::ui::Button* button);
    void SetInitialState(bool isOn, bool isLocked);

    // Locked shows the locked group alone; unlocked hides it and shows the toggled group if on.
    void SetLocked(bool locked);
    // Does nothing while locked; otherwise sets the state and shows or hides the toggled group.
    void SetToggled(bool on);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { SetToggled(on); }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { SetLocked(locked); }

    engine::SceneEvent<LockedToggle&>& OnTouch() { return onTouch_; }

protected:
    // Shows the initial lock, then the initial state, then listens to the touch area.
    void OnStart() override;

private:
    void HandleTouch();
    static void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha);

    engine::Ref<engine::ui::CanvasGroup> _toggledCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _lockedCanvasGroup;
    engine::Ref<engine::ui::Button> _touchArea;
    bool _isOn = false;
    bool _isLocked = false;
    engine::SceneEvent<LockedToggle&> onTouch_;
};

} // namespace KestrelFramework::Fw

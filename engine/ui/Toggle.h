#pragma once
// An on/off widget: a click while interactable flips isOn and raises onValueChanged with the new
// state; SetIsOnWithoutNotify raises nothing. In a ToggleGroup (weak handle, registered while
// enabled) turning one on turns the others off; a group that must keep one on leaves a clicked last
// toggle on and raises onValueChanged(true) again. The check graphic is enabled while on.
#include "engine/core/Ref.h"
#include "engine/scene/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public input::IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    SceneEvent<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(input::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = false;
    SceneEvent<bool> onValueChanged_;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

} // namespace engine::ui

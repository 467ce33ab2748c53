#pragma once
// Turns the pointer's events into handler calls for the EventSystem on its object: raycast to the
// topmost raycast-target graphic, handler found from the hit upward. Press: down, then the drag
// target's potential drag. Motion: enter/exit, begin drag past the threshold, drag to the drag
// target only. Release: up, click (same object, no hand-over), drop under the pointer, end drag.
// A drag owned by another object than the press ends the press (up, no click). Owns the gesture.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::input {

struct PointerEvent;

class PointerInputModule : public Component {
public:
    void Process(const PointerEvent& event);
    // The gesture as it stands (for inspection; handlers get it as their argument).
    const PointerEventData& CurrentEventData() const { return data_; }

protected:
    // Ends the hover; a gesture in progress is dropped without up or end-drag events.
    void OnDisable() override;

private:
    void Press(SceneObject* over);
    void Release(SceneObject* over);
    void Drag();
    void HandleEnterExit(SceneObject* newEnter);
    bool ShouldStartDrag() const;

    PointerEventData data_;
    std::vector<Ref<SceneObject>> hovered_; // the entered chain, hit object first
};

} // namespace engine::input

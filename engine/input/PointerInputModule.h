#pragma once
// Turns the pointer's events into handler calls for the EventSystem on its object: raycast to the
// topmost raycast-target graphic, handler found from the hit upward. Press: down, then the drag
// target's potential drag. Motion: enter/exit, begin drag past the threshold, drag to the drag
// target only. Release: up, click (same object, no hand-over), drop under the pointer, end drag.
// A drag owned by another object than the press ends the press (up, no click). Owns the gesture.
// Mid-drag rules, for a drag target that goes away during the gesture (checked at each pointer
// event, motion or release; an object awaiting destruction is there until the end of its frame):
//   - inactive in the hierarchy (itself or an ancestor deactivated): the drag ends at that event.
//     A drag that had begun gets its end drag (every enabled end-drag handler of the object,
//     although inactive, so that it can put itself back); one that had not just never begins;
//   - destroyed: the drag ends at that event with nothing sent;
//   - either way no drop follows, later motions drag nothing, and the release sends no end drag;
//   - deactivated and active again before the next event, the drag goes on.
// A pressed object that goes away likewise hears no up and no click.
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
    // Ends the drag of a target that is destroyed or inactive (see the mid-drag rules); answers
    // whether a drag target is still there.
    bool KeepDragTarget();
    void HandleEnterExit(SceneObject* newEnter);
    bool ShouldStartDrag() const;

    PointerEventData data_;
    std::vector<Ref<SceneObject>> hovered_; // the entered chain, hit object first
};

} // namespace engine::input

#pragma once
// The one pointer's gesture, owned by the PointerInputModule from press to release and handed to
// every handler, which may re-target it by assigning pointerDrag (see ExecuteEvents::HandOverDrag).
// Positions are renderer canvas pixels, window positions window pixels, both y-up (the drag
// threshold is measured in window pixels). Objects are weak handles.
#include "engine/core/Ref.h"
#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace engine::input {

struct PointerEventData {
    Vector2 position;       // canvas pixels
    Vector2 delta;          // canvas pixels since the previous event
    Vector2 pressPosition;  // canvas pixels at the press
    Vector2 windowPosition; // window pixels
    Vector2 pressWindowPosition;

    Ref<SceneObject> pointerEnter;    // the object hovered (the raw hit)
    Ref<SceneObject> pointerPress;    // the press handler's object, until release or drag-away
    Ref<SceneObject> rawPointerPress; // the object hit at the press
    Ref<SceneObject> pointerDrag;     // the current drag target
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // False lets the drag begin at the first motion (a slider sets it in its potential-drag
    // handler); reset to true at every press.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

} // namespace engine::input

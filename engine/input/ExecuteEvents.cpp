/*
 * Re-targets a running drag: it stores the new target first, then runs that object's
 * potential-drag and begin-drag handlers.
 */
#include "engine/input/ExecuteEvents.h"

namespace engine::input {

bool ExecuteEvents::HandOverDrag(PointerEventData& eventData, SceneObject& target) {
    SceneObject* handler = GetEventHandler<IDragHandler>(&target);
    if (!handler) {
        return false;
    }
    eventData.pointerDrag = *handler;
    eventData.eligibleForClick = false;
    Execute<IInitializePotentialDragHandler>(handler, [&eventData](IInitializePotentialDragHandler& h) {
        h.OnInitializePotentialDrag(eventData);
    });
    Execute<IBeginDragHandler>(handler, [&eventData](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
    // Set after OnBeginDrag, so that handler still sees the previous value of dragging.
    eventData.dragging = true;
    return true;
}

} // namespace engine::input

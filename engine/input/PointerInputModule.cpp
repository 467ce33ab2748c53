/*
 * Turns each pointer event into handler calls on scene objects. Process converts the position,
 * raycasts the UI and then branches: a press or a motion updates the hover chain first, while a
 * release finishes the gesture first. The gesture lives in data_, which handlers receive by
 * reference and may change, so pointerDrag is read again after drag handlers run to notice a new
 * target. hovered_ lists the objects that count as entered and are owed an exit. Press fills the
 * gesture fields, Drag works from them, and Release clears them.
 */
#include "engine/input/PointerInputModule.h"

#include <algorithm>

#include "engine/input/EventSystem.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"

namespace engine::input {

namespace {
Ref<SceneObject> RefTo(SceneObject* object) {
    return object ? Ref<SceneObject>(*object) : Ref<SceneObject>();
}

// False when either argument is null, which lets CommonRoot answer null for an empty chain.
bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* object) {
    for (const SceneObject* at = object; at; at = at->Parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

// The nearest object that both chains pass through; null when they share no root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* at = a; at; at = at->Parent()) {
        if (IsAncestorOrSelf(at, b)) {
            return at;
        }
    }
    return nullptr;
}
} // namespace

void PointerInputModule::Process(const PointerEvent& event) {
    const Vector2 canvasPoint = Pointer::WindowToCanvas(event.windowPosition);
    // Must precede the assignment to position, which still holds the previous event's point here.
    data_.delta = canvasPoint - data_.position;
    data_.position = canvasPoint;
    data_.windowPosition = event.windowPosition;

    const std::vector<ui::Graphic*> hits = ui::GraphicRegistry::RaycastAll(canvasPoint);
    // Cleared for every event, so a point over no graphic leaves the hit object null instead of
    // keeping the last one.
    data_.pointerCurrentRaycast = RaycastResult{};
    if (!hits.empty()) {
        data_.pointerCurrentRaycast =
            RaycastResult{*hits.front(), hits.front()->GetSceneObject(), canvasPoint};
    }
    SceneObject* over = data_.pointerCurrentRaycast.object.Get();

    switch (event.kind) {
    case PointerEventKind::Down:
        if (data_.pressed) {
            // The platform lost a release (the pointer left the window pressed): end that gesture first.
            Release(over);
        }
        HandleEnterExit(over);
        Press(over);
        break;
    case PointerEventKind::Move:
        HandleEnterExit(over);
        Drag();
        break;
    case PointerEventKind::Up:
        if (data_.pressed) {
            Release(over);
        }
        if (event.touch) {
            HandleEnterExit(nullptr);
        } else if (data_.pointerEnter.Get() != over) {
            HandleEnterExit(over);
        }
        break;
    }
}

void PointerInputModule::Press(SceneObject* over) {
    data_.pressed = true;
    data_.eligibleForClick = true;
    data_.delta = Vector2::Zero();
    data_.dragging = false;
    // Restored before the potential-drag handlers run below, since they may clear it for this
    // gesture.
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pressWindowPosition = data_.windowPosition;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;

    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [this](IPointerDownHandler& handler) { handler.OnPointerDown(data_); });
    if (!pressed) {
        // An object that only clicks still owns the press, so that its click can follow.
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    }
    data_.pointerPress = RefTo(pressed);
    data_.rawPointerPress = RefTo(over);

    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    data_.pointerDrag = RefTo(drag);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [this](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data_); });
    // A handler that assigned pointerDrag has taken the gesture for another object, so the release
    // must not click.
    if (data_.pointerDrag.Get() != drag) {
        data_.eligibleForClick = false;
    }
}

bool PointerInputModule::ShouldStartDrag() const {
    if (!data_.useDragThreshold) {
        return true;
    }
    const EventSystem* system = GetComponent<EventSystem>();
    const float threshold = system ? system->PixelDragThreshold() : EventSystem::kDefaultDragThreshold;
    // Comparing squares avoids a square root: with a threshold of 10, a move of (6, 8) gives 100
    // >= 100 and starts the drag, while (6, 7) gives 85 and does not.
    return (data_.windowPosition - data_.pressWindowPosition).SqrMagnitude() >= threshold * threshold;
}

// Answers whether an active drag target exists, and forgets one that was destroyed or deactivated.
// The press itself stays, so a gesture without a drag target can still end in a click.
bool PointerInputModule::KeepDragTarget() {
    SceneObject* drag = data_.pointerDrag.Get();
    if (drag && drag->ActiveInHierarchy()) {
        return true;
    }
    if (drag && data_.dragging) {
        // Sent while the gesture still names it, as at a release; a handler may reactivate it.
        ExecuteEvents::ExecuteEvenIfInactive<IEndDragHandler>(
            drag, [this](IEndDragHandler& handler) { handler.OnEndDrag(data_); });
    }
    data_.dragging = false;
    data_.pointerDrag = Ref<SceneObject>();
    return false;
}

void PointerInputModule::Drag() {
    // KeepDragTarget comes before the motion test, so a vanished target is dropped even by an
    // event that did not move the pointer.
    if (!data_.pressed || !KeepDragTarget() || !data_.IsPointerMoving()) {
        return;
    }
    SceneObject* drag = data_.pointerDrag.Get();
    if (!data_.dragging && ShouldStartDrag()) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [this](IBeginDragHandler& handler) { handler.OnBeginDrag(data_); });
        data_.dragging = true;
        if (data_.pointerDrag.Get() != drag) {
            data_.eligibleForClick = false;
        }
    }
    if (!data_.dragging) {
        return;
    }
    // Read again because OnBeginDrag may have handed the drag over; the new target then receives
    // this same motion.
    drag = data_.pointerDrag.Get();
    SceneObject* press = data_.pointerPress.Get();
    if (press && press != drag) {
        // The drag belongs to someone else (a scroll view above a button): the press ends here.
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, [this](IPointerUpHandler& handler) { handler.OnPointerUp(data_); });
        data_.eligibleForClick = false;
        // With pointerPress empty, Release finds no press object, so OnPointerUp is not sent a
        // second time.
        data_.pointerPress = Ref<SceneObject>();
        data_.rawPointerPress = Ref<SceneObject>();
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [this](IDragHandler& handler) { handler.OnDrag(data_); });
    if (data_.pointerDrag.Get() != drag) {
        data_.eligibleForClick = false;
    }
}

void PointerInputModule::Release(SceneObject* over) {
    SceneObject* press = data_.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(
        press, [this](IPointerUpHandler& handler) { handler.OnPointerUp(data_); });
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // The release must be over the same click handler: pressing one button and releasing over
    // another sends the up call to the first and a click to neither.
    if (press && press == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [this](IPointerClickHandler& handler) { handler.OnPointerClick(data_); });
    }
    // The drag target may have gone since the last motion, or in the up and click handlers: an
    // inactive or destroyed one drops nothing.
    SceneObject* drag = data_.dragging ? data_.pointerDrag.Get() : nullptr;
    if (drag && drag->ActiveInHierarchy()) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            over, [this](IDropHandler& handler) { handler.OnDrop(data_); });
    }
    // The press fields are cleared before OnEndDrag while dragging and pointerDrag still hold, so
    // an end-drag handler sees pressed as false but can still read the drag target.
    data_.eligibleForClick = false;
    data_.pointerPress = Ref<SceneObject>();
    data_.rawPointerPress = Ref<SceneObject>();
    data_.pressed = false;
    if (data_.dragging) {
        // Owed even to a target that is inactive now (a drop handler may have hidden it).
        ExecuteEvents::ExecuteEvenIfInactive<IEndDragHandler>(
            data_.pointerDrag.Get(), [this](IEndDragHandler& handler) { handler.OnEndDrag(data_); });
    }
    data_.dragging = false;
    data_.pointerDrag = Ref<SceneObject>();
}

void PointerInputModule::HandleEnterExit(SceneObject* newEnter) {
    SceneObject* current = data_.pointerEnter.Get();
    // A null newEnter does not return here, so leaving everything still reaches the exits below.
    if (newEnter && current == newEnter) {
        return;
    }
    if (!newEnter || !current) {
        // Copied and cleared before the calls, so an exit handler that leads back here finds an
        // empty list and cannot disturb the loop. A null current also covers a hovered object that
        // was destroyed: its surviving ancestors exit here, and those in the new chain are entered
        // again below.
        const std::vector<Ref<SceneObject>> exiting = hovered_;
        hovered_.clear();
        for (const Ref<SceneObject>& object : exiting) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [this](IPointerExitHandler& handler) { handler.OnPointerExit(data_); });
        }
        data_.pointerEnter = RefTo(newEnter);
        current = nullptr;
        if (!newEnter) {
            return;
        }
    }
    // Objects both chains share stay entered: moving from a button onto its own label exits nothing.
    SceneObject* common = CommonRoot(current, newEnter);
    // With buttons A and B under one panel, moving from A to B makes the panel the common object:
    // A exits, B enters, and the panel gets neither call.
    for (SceneObject* at = current; at && at != common; at = at->Parent()) {
        std::erase_if(hovered_,
                      [at](const Ref<SceneObject>& object) { return !object || object.Get() == at; });
        ExecuteEvents::Execute<IPointerExitHandler>(
            at, [this](IPointerExitHandler& handler) { handler.OnPointerExit(data_); });
    }
    data_.pointerEnter = *newEnter;
    // Gathered before the first call, so an enter handler that re-parents an object does not
    // change which ones are entered.
    std::vector<SceneObject*> entering;
    for (SceneObject* at = newEnter; at && at != common; at = at->Parent()) {
        entering.push_back(at);
    }
    for (SceneObject* at : entering) {
        hovered_.push_back(*at);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            at, [this](IPointerEnterHandler& handler) { handler.OnPointerEnter(data_); });
    }
}

void PointerInputModule::OnDisable() {
    // Must run before the reset, so exit handlers still receive the gesture's data; it also
    // empties hovered_, which the assignment below does not touch.
    HandleEnterExit(nullptr);
    data_ = PointerEventData{};
}

} // namespace engine::input

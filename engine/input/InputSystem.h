#pragma once
// The frame's pointer event queue, fed by the platform adapter (step 1) and the simulator. At
// step 5 its Input system drains it in order: Pointer applies each event, then
// EventSystem::Current() dispatches it (dropped without one); events queued meanwhile wait a
// frame. One pointer at a time: from a press until its release, events of any other pointer (a
// second finger, or the mouse during a touch) are dropped before Pointer and the event system see
// them, so a second finger neither ends nor joins a running gesture, nor moves the pointer. With
// nothing pressed every pointer's motion goes through (hover), and the next press takes the
// pointer. A press of the owning pointer while it is pressed (a lost release) goes through, and
// the event system ends the old gesture first. Attaches to the current Engine at the first
// Enqueue or EventSystem enabling (again for a new Engine). Process-wide, main thread only, reset by the
// engine test-reset hook.
#include <cstddef>

namespace engine::input {

struct PointerEvent;

class InputSystem {
public:
    static void Enqueue(const PointerEvent& event);
    static std::size_t PendingCount();
    // Drains the queue now (the Input phase calls it).
    static void Dispatch();
    static void EnsureAttached();
    static void Reset();
};

} // namespace engine::input

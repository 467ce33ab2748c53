#pragma once
// The frame's pointer event queue, fed by the platform adapter (step 1) and the simulator. At
// step 5 its Input system drains it in order: Pointer applies each event, then
// EventSystem::Current() dispatches it (dropped without one); events queued meanwhile wait a
// frame. Attaches to the current Engine at the first Enqueue or EventSystem enabling (again for a
// new Engine). Process-wide, main thread only, reset by the engine test-reset hook.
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

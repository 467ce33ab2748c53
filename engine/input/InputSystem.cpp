#include "engine/input/InputSystem.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/reactive/Subscription.h"

namespace engine::input {

namespace {
struct State {
    std::vector<PointerEvent> queue;
    Subscription system;
    std::weak_ptr<void> attachedMarker; // expires with the Engine that runs our system
};

State& Current() {
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::input::InputSystem", [] { InputSystem::Reset(); }};
} // namespace

void InputSystem::Enqueue(const PointerEvent& event) {
    EnsureAttached();
    Current().queue.push_back(event);
}

std::size_t InputSystem::PendingCount() {
    return Current().queue.size();
}

void InputSystem::Dispatch() {
    // Swapped out first: a handler that queues an event (a simulator in a callback) queues it for
    // the next frame rather than into the walk.
    std::vector<PointerEvent> events;
    events.swap(Current().queue);
    for (const PointerEvent& event : events) {
        Pointer::Apply(event);
        if (EventSystem* system = EventSystem::Current()) {
            system->Process(event);
        }
    }
}

void InputSystem::EnsureAttached() {
    State& state = Current();
    if (!state.attachedMarker.expired() || !Engine::Exists()) {
        return;
    }
    auto marker = std::make_shared<int>(0);
    state.attachedMarker = marker;
    state.system = Engine::Current().AddSystem(FramePhase::Input, [marker] { Dispatch(); });
}

void InputSystem::Reset() {
    State& state = Current();
    state.queue.clear();
    state.system.Dispose();
    state.attachedMarker.reset();
}

} // namespace engine::input

#include "engine/input/InputSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerEvent.h"
#include "engine/reactive/Subscription.h"

namespace engine::input {

namespace {
using PointerKey = std::pair<bool, std::int64_t>; // (touch, pointerId)

struct State {
    std::vector<PointerEvent> queue;
    std::optional<PointerKey> owner; // the pointer pressed now, if any
    Subscription system;
    std::weak_ptr<void> attachedMarker; // expires with the Engine that runs our system
};

State& Current() {
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::input::InputSystem", [] { InputSystem::Reset(); }};

// Whether the event belongs to the pointer that owns the gesture (or to any, with none pressed);
// keeps the owner up to date.
bool TakeOwnedEvent(State& state, const PointerEvent& event) {
    const PointerKey key{event.touch, event.pointerId};
    if (state.owner && *state.owner != key) {
        return false;
    }
    if (event.kind == PointerEventKind::Down) {
        state.owner = key;
    } else if (event.kind == PointerEventKind::Up) {
        state.owner.reset();
    }
    return true;
}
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
        if (!TakeOwnedEvent(Current(), event)) {
            continue;
        }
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
    state.owner.reset();
    state.system.Dispose();
    state.attachedMarker.reset();
}

} // namespace engine::input

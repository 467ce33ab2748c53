/*
 * Enabled event systems join a shared list at the back and leave it when disabled; lookup takes
 * the first entry that is still alive and active, and pointer events go on to the module beside
 * it.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/TestReset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/scene/SceneObject.h"

namespace engine::input {

namespace {
std::vector<Ref<EventSystem>>& Systems() {
    static std::vector<Ref<EventSystem>> systems; // in enabling order
    return systems;
}

TestResetEntry resetEntry{"engine::input::EventSystem", [] { EventSystem::Reset(); }};
} // namespace

EventSystem* EventSystem::Current() {
    for (const Ref<EventSystem>& entry : Systems()) {
        if (EventSystem* system = entry.Get(); system && system->IsActiveAndEnabled()) {
            return system;
        }
    }
    return nullptr;
}

void EventSystem::SetSelectedObject(SceneObject* object) {
    selected_ = object ? Ref<SceneObject>(*object) : Ref<SceneObject>();
}

void EventSystem::Process(const PointerEvent& event) {
    // Looked up for each event, so a module added, removed or disabled between two events counts
    // from the next one.
    if (PointerInputModule* module = GetComponent<PointerInputModule>();
        module && module->IsActiveAndEnabled()) {
        module->Process(event);
    }
}

void EventSystem::OnEnable() {
    std::vector<Ref<EventSystem>>& systems = Systems();
    // Dropping an existing entry first keeps the list free of duplicates; a re-enabled system goes
    // to the back and loses its earlier precedence.
    std::erase_if(systems, [this](const Ref<EventSystem>& entry) { return !entry || entry.Get() == this; });
    systems.push_back(*this);
    InputSystem::EnsureAttached();
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& entry) { return !entry || entry.Get() == this; });
}

void EventSystem::Reset() {
    Systems().clear();
}

} // namespace engine::input

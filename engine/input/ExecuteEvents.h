#pragma once
// Delivery of one handler interface to scene objects: the handler object from a hit upward, the
// call to every active, enabled implementing component of an object (add order, re-checked at
// each turn), and the drag hand-over that re-targets a running gesture. Stateless; pointers it
// answers are kept within the current frame.
#include <functional>

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/SceneObject.h"

namespace engine::input {

class ExecuteEvents {
public:
    template <class Handler> static bool CanHandle(const SceneObject& object) {
        for (Handler* handler : object.GetComponents<Handler>()) {
            if (auto* component = dynamic_cast<Component*>(handler);
                component && component->IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // The object itself or its nearest ancestor that can handle the interface; null without one.
    template <class Handler> static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* at = object; at; at = at->Parent()) {
            if (CanHandle<Handler>(*at)) {
                return at;
            }
        }
        return nullptr;
    }

    // Calls `call` on each handler of `object`; answers whether any was called.
    template <class Handler>
    static bool Execute(SceneObject* object, const std::function<void(Handler&)>& call) {
        if (!object) {
            return false;
        }
        bool handled = false;
        for (Handler* handler : object->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (!component || component->IsDestroyed() || !component->IsActiveAndEnabled()) {
                continue;
            }
            call(*handler);
            handled = true;
        }
        return handled;
    }

    // The same for a call owed to the object whatever became of it since: every enabled, live
    // handler component, also when the object is no longer active in the hierarchy (the end of a
    // drag whose object was deactivated meanwhile).
    template <class Handler>
    static bool ExecuteEvenIfInactive(SceneObject* object, const std::function<void(Handler&)>& call) {
        if (!object) {
            return false;
        }
        bool handled = false;
        for (Handler* handler : object->GetComponents<Handler>()) {
            auto* component = dynamic_cast<Component*>(handler);
            if (!component || component->IsDestroyed() || !component->Enabled()) {
                continue;
            }
            call(*handler);
            handled = true;
        }
        return handled;
    }

    // Executes on the handler found from `object` upward; answers that object (null: none).
    template <class Handler>
    static SceneObject* ExecuteHierarchy(SceneObject* object, const std::function<void(Handler&)>& call) {
        SceneObject* target = GetEventHandler<Handler>(object);
        Execute<Handler>(target, call);
        return target;
    }

    // Hands the running gesture to `target` (a scroll view taking a drag from a child): the drag
    // target becomes the drag handler found from `target` upward, which is told with the same
    // event data that a drag may start and that it has begun. Later drag and end-drag events go
    // to it, and the press no longer counts as a click. Answers false (nothing changes) when no
    // drag handler is found.
    static bool HandOverDrag(PointerEventData& eventData, SceneObject& target);
};

} // namespace engine::input

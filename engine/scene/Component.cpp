/*
 * Switches components on and off and keeps the table of their running routines. SetEnabled leaves
 * the hooks to Lifecycle and then notifies the layout. A routine stays in routines_ under its
 * handle until it finishes or is stopped, and both paths remove the entry.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/LayoutChanges.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    // Reached at the sweep (or engine shutdown): routines still held are destroyed here.
    StopAllRoutines();
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

std::string Component::DebugName() const {
    return TypeName::Of(typeid(*this)) + " on " + (owner_ ? owner_->DebugName() : std::string("<no object>"));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || IsDestroyed()) {
        return;
    }
    // Set before Lifecycle is called, since Awaken reads enabled_ to decide whether OnEnable is
    // due.
    enabled_ = enabled;
    if (enabled) {
        Lifecycle::Enable(*this);
    } else {
        Lifecycle::Disable(*this);
    }
    if (owner_) {
        LayoutChanges::Notify(*owner_, LayoutChanges::Kind::Changed);
    }
}

bool Component::IsActiveAndEnabled() const {
    return !IsDestroyed() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

std::uint64_t Component::StartRoutine(Task<void> routine) {
    ENGINE_ASSERT(!IsDestroyed(), "StartRoutine on a destroyed component");
    if (!routine.Valid()) {
        return 0;
    }
    // A finished task will not call back later to erase its entry, so it never gets one.
    if (routine.IsDone()) {
        std::move(routine).ForgetAsRoutine(); // logs a failure
        return 0;
    }
    const std::uint64_t id = nextRoutine_++;
    // The callback holds a Ref rather than this, and looks the component up again when the routine
    // ends.
    Ref<Component> self(*this);
    const std::uint64_t frame = std::move(routine).DetachWith([self, id](std::exception_ptr error) {
        if (auto* owner = self.Get()) {
            owner->routines_.erase(id);
        }
        if (error) {
            Log::Exception(error, "routine", self.Get());
        }
    });
    routines_.emplace(id, frame);
    return id;
}

void Component::StopRoutine(std::uint64_t routine) {
    auto it = routines_.find(routine);
    if (it == routines_.end()) {
        return;
    }
    // The entry goes before the frame: locals unwinding there may call StopRoutine with the same
    // handle, which then finds nothing.
    const std::uint64_t frame = it->second;
    routines_.erase(it);
    // Stale when shutdown already destroyed the frame.
    detail::StopDetachedFrame(frame);
}

void Component::StopAllRoutines() {
    // Takes the first entry afresh each round, because unwinding a frame can change the map and
    // invalidate a kept iterator.
    while (!routines_.empty()) {
        StopRoutine(routines_.begin()->first);
    }
}

void Subscription::AddTo(Component& owner) && {
    if (owner.IsDestroyed()) {
        Dispose();
        return;
    }
    owner.Own(std::move(*this));
}

} // namespace engine

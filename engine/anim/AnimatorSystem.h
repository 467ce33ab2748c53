#pragma once
// The process-wide list of enabled Animators. It attaches itself to the current Engine's
// ScaledSystems phase when the first animator is enabled (again when the Engine is recreated) and
// advances each animator on an active object once a frame by the scaled delta, in creation order.
// Holds weak handles only; animators are owned by their objects. Reset through engine::TestReset.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class Animator;

class AnimatorSystem {
public:
    static AnimatorSystem& Instance();

    // Called by Animator when it is enabled / disabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);

    // One frame's advance; the Engine runs it in the ScaledSystems phase.
    void Advance();

    // Forgets the animators and the Engine attachment.
    void Reset();

private:
    AnimatorSystem() = default;
    void EnsureAttached();

    std::vector<Ref<Animator>> animators_; // in serial order
    Subscription attachment_;
    std::weak_ptr<void> attachedMarker_; // expires with the Engine that runs our system
};

} // namespace engine

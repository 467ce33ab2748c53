#pragma once
// The process-wide list of enabled particle systems. It attaches itself to the current Engine's
// ScaledSystems phase when the first system is enabled (again when the Engine is recreated) and
// advances each system on an active object once a frame by the scaled delta times the system's
// simulation speed, in creation order. Holds weak handles only; systems are owned by their objects.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class ParticleSystem;

class ParticleWorld {
public:
    static ParticleWorld& Instance();

    // Called by ParticleSystem when it is enabled / disabled.
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    // One frame's advance; the Engine runs it in the ScaledSystems phase.
    void Advance();

    // Forgets the systems and the Engine attachment (test reset).
    void Reset();

private:
    ParticleWorld() = default;
    void EnsureAttached();

    std::vector<Ref<ParticleSystem>> systems_; // in serial order
    Subscription attachment_;
    std::weak_ptr<void> attachedMarker_; // expires when the Engine that runs our system goes
};

} // namespace engine

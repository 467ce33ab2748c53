/*
 * Add keeps a serial-sorted list without duplicates, and the function registered with the Engine
 * walks a copy of it each frame. Attaching is lazy: each Add first checks the weak marker, and a
 * new attachment starts from an empty list.
 */
#include "engine/fx/ParticleWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

namespace {
TestResetEntry resetEntry{"engine::ParticleWorld", [] { ParticleWorld::Instance().Reset(); }};
} // namespace

ParticleWorld& ParticleWorld::Instance() {
    static ParticleWorld world;
    return world;
}

void ParticleWorld::Add(ParticleSystem& system) {
    EnsureAttached();
    // Dead handles must go before the search, because the comparison below dereferences Get() on
    // the entries it visits.
    std::erase_if(systems_, [](const Ref<ParticleSystem>& known) { return !known; });
    auto at = std::lower_bound(systems_.begin(), systems_.end(), system.Serial(),
                               [](const Ref<ParticleSystem>& known, std::uint64_t serial) {
                                   return known.Get()->Serial() < serial;
                               });
    // The search stops at the first serial not below the new one, so a system already listed is
    // found here and not inserted twice.
    if (at != systems_.end() && at->Get() == &system) {
        return;
    }
    systems_.insert(at, Ref<ParticleSystem>(system));
}

void ParticleWorld::Remove(ParticleSystem& system) {
    std::erase_if(systems_, [&](const Ref<ParticleSystem>& known) { return known.Get() == &system; });
}

void ParticleWorld::EnsureAttached() {
    if (!attachedMarker_.expired() || !Engine::Exists()) {
        return;
    }
    // The marker lives inside the system's function, so it expires with the Engine that owns it.
    systems_.clear();
    auto marker = std::make_shared<int>(0);
    // Only a weak handle is kept here; once this method returns, the lambda's copy is the strong
    // one, so the marker dies with the lambda.
    attachedMarker_ = marker;
    attachment_ = Engine::Current().AddSystem(FramePhase::ScaledSystems, [this, marker] {
        (void)marker;
        Advance();
    });
}

void ParticleWorld::Advance() {
    // A snapshot: a stop action or a stopped report may enable, disable or destroy systems.
    const std::vector<Ref<ParticleSystem>> snapshot = systems_;
    const float delta = Time::DeltaTime();
    for (const auto& known : snapshot) {
        ParticleSystem* system = known.Get();
        if (system && system->IsActiveAndEnabled()) {
            // A delta of 0.02 at simulationSpeed 2 advances the system by 0.04.
            system->Advance(delta * system->Main().simulationSpeed);
        }
    }
}

void ParticleWorld::Reset() {
    attachment_.Dispose();
    attachedMarker_.reset();
    systems_.clear();
}

} // namespace engine

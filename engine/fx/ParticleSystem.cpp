/*
 * Runs an emitter's particles on the CPU. Each Advance settles a pending automatic play, shifts
 * particles after a moved emitter, ages and moves the existing ones, emits new ones, and last
 * checks whether the system has finished. Timed emission, Emit and EmitAt all give birth through
 * Spawn; Spawn and Simulate in turn call EmitAt on the sub-emitters' systems. The random draws
 * share one generator per system, so their order decides what a seed produces.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>

#include "engine/core/TestReset.h"
#include "engine/fx/ParticleWorld.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Systems made so far in this run (in a test, since the test's reset): a system's default seed
// depends on its place in that order alone, not on how many other objects came before it.
std::uint64_t systemsMade = 0;
TestResetEntry systemsMadeReset{"engine::ParticleSystem default seeds", [] { systemsMade = 0; }};

// Spreads neighbouring numbers over the seed space so that sibling systems look different.
std::uint64_t DefaultSeedFor(std::uint64_t number) {
    // The multiplier is odd, so the wrapping 64-bit product differs for each number and no two
    // systems in the count share a default seed.
    return Random::DefaultSeed ^ (number * 0x9E3779B97F4A7C15ull);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

ParticleSystem::ParticleSystem() : random_(DefaultSeedFor(++systemsMade)) {}

void ParticleSystem::OnEnable() {
    // Only marks the play as due. playOnAwake is read at the next Advance, so settings changed
    // between enabling and that advance still count.
    awakePending_ = true;
    ParticleWorld::Instance().Add(*this);
}

void ParticleSystem::OnDisable() {
    ParticleWorld::Instance().Remove(*this);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren, bool playable) const {
    if (!withChildren) {
        return {const_cast<ParticleSystem*>(this)};
    }
    std::vector<ParticleSystem*> family = GetComponentsInChildren<ParticleSystem>(true);
    if (!playable) {
        return family;
    }
    // Sub-emitters only emit on their parent's births and deaths; playing them would emit twice.
    std::vector<ParticleSystem*> fed;
    for (ParticleSystem* system : family) {
        for (const SubEmitter& sub : system->subEmitters_) {
            // The system that was asked is kept even if a descendant feeds it, so calling Play
            // directly on a sub-emitter still starts it.
            if (ParticleSystem* target = sub.system.Get(); target && target != this) {
                fed.push_back(target);
            }
        }
    }
    std::erase_if(family, [&](ParticleSystem* system) {
        return std::find(fed.begin(), fed.end(), system) != fed.end();
    });
    return family;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, true)) {
        // An explicit Play settles the pending automatic one. Stop does the same, so stopping
        // before the first advance keeps the system from starting by itself.
        system->awakePending_ = false;
        if (system->state_ != State::Playing) {
            system->state_ = State::Playing;
            system->time_ = 0.0f;
            system->emitAccumulator_ = 0.0f;
        }
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, false)) {
        system->awakePending_ = false;
        if (system->state_ == State::Playing) {
            // Only the state changes here; the stop action is left to Advance, so it does not run
            // inside the caller's Stop.
            system->state_ = State::Stopping;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren, false)) {
        system->particles_.clear();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (const ParticleSystem* system : Family(withChildren, false)) {
        if (system->state_ != State::Stopped || !system->particles_.empty()) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    // Applies the emitter's move to the older particles before new ones join. Otherwise the next
    // advance would also shift the newborns by a move made before their birth.
    FollowEmitter();
    const Vector3 origin = GetTransform().Position();
    const Vector3 scale = GetTransform().LossyScale();
    for (int i = 0; i < count; ++i) {
        Spawn(origin, scale);
    }
}

void ParticleSystem::EmitAt(Vector3 origin, int count) {
    FollowEmitter();
    const Vector3 scale = GetTransform().LossyScale();
    for (int i = 0; i < count; ++i) {
        Spawn(origin, scale);
    }
}

void ParticleSystem::Advance(float delta) {
    if (awakePending_) {
        awakePending_ = false;
        if (main_.playOnAwake) {
            Play(false);
        }
    }
    FollowEmitter();
    // Runs before the timed emission, so particles born in EmitCycle are neither aged nor moved
    // until the next advance.
    Simulate(delta);
    if (state_ == State::Playing) {
        EmitCycle(delta);
    }
    // Checked after the births, so a cycle that ends with nothing alive finishes at once.
    if (state_ == State::Stopping && particles_.empty()) {
        Finish();
    }
}

void ParticleSystem::FollowEmitter() {
    Vector3 position = GetTransform().Position();
    // The first call has no earlier position to compare with and only records one. World space
    // records it too, so a later switch to Local does not make the particles jump by all the moves
    // made meanwhile.
    if (hasEmitterPosition_ && main_.simulationSpace == ParticleSimulationSpace::Local &&
        !(position == emitterPosition_)) {
        float dx = position.x - emitterPosition_.x;
        float dy = position.y - emitterPosition_.y;
        float dz = position.z - emitterPosition_.z;
        for (Particle& particle : particles_) {
            particle.position = {particle.position.x + dx, particle.position.y + dy,
                                 particle.position.z + dz};
        }
    }
    emitterPosition_ = position;
    hasEmitterPosition_ = true;
}

// Splits the delta at cycle ends. With duration 5, time 4.9 and delta 0.3, a looping system emits
// for 4.9 to 5 and then for 0 to 0.2; a non-looping one emits the first span and starts stopping.
void ParticleSystem::EmitCycle(float delta) {
    const float duration = Mathf::Max(main_.duration, 0.001f);
    float remaining = delta;
    // A huge delta over a tiny looping cycle is cut short rather than looping for ever.
    for (int cycle = 0; cycle < 1000; ++cycle) {
        float end = time_ + remaining;
        if (end < duration) {
            EmitSpan(time_, end);
            time_ = end;
            return;
        }
        EmitSpan(time_, duration);
        remaining = end - duration;
        if (!main_.looping) {
            time_ = duration;
            state_ = State::Stopping;
            return;
        }
        time_ = 0.0f;
        if (remaining <= 0.0f) {
            return;
        }
    }
}

void ParticleSystem::EmitSpan(float from, float to) {
    const Vector3 origin = GetTransform().Position();
    // Drawn per span, so an advance that wraps round a cycle draws a varying rate more than once.
    const float rate = emission_.rateOverTime.Draw(random_);
    // The fraction left over is carried to later spans. At 10 per second and 0.016 seconds a span
    // adds 0.16, so the seventh reaches 1.12: one birth, with 0.12 kept.
    emitAccumulator_ += rate * (to - from);
    const int due = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(due);
    if (due == 0 && emission_.bursts.empty()) {
        return;
    }
    const Vector3 scale = GetTransform().LossyScale();
    for (int i = 0; i < due; ++i) {
        Spawn(origin, scale);
    }
    for (const Burst& burst : emission_.bursts) {
        // Half-open spans: a burst at 0 fires at the start of each cycle, one at the very end never.
        if (burst.time >= from && burst.time < to) {
            for (int i = 0; i < burst.count; ++i) {
                Spawn(origin, scale);
            }
        }
    }
}

void ParticleSystem::Spawn(Vector3 origin, Vector3 scale) {
    // Checked before any draw, so a dropped birth leaves the random sequence where it was.
    if (static_cast<int>(particles_.size()) >= main_.maxParticles) {
        return;
    }
    // One draw per named local, in this order, so a seed replays the same particles.
    const float lifetime = main_.startLifetime.Draw(random_);
    const float speed = main_.startSpeed.Draw(random_);
    const float size = main_.startSize.Draw(random_);
    const float gravityModifier = main_.gravityModifier.Draw(random_);
    Vector3 offset;
    float angle = shape_.direction;
    // A zero cone skips the draw. For a Circle the angle is drawn as well, though it is used only
    // at the very centre, so changing the cone alters a Circle's sequence too.
    if (shape_.coneAngle > 0.0f) {
        const float spread = random_.Range(-shape_.coneAngle, shape_.coneAngle);
        angle = shape_.direction + spread;
    }
    Vector2 heading{Mathf::Cos(angle * Mathf::Deg2Rad), Mathf::Sin(angle * Mathf::Deg2Rad)};
    if (shape_.kind == ParticleShapeKind::Circle) {
        // The square root offsets the area growing with the square of the radius: a draw of 0.25
        // reaches half the radius, and that inner disc holds a quarter of the area.
        const float reach = shape_.radius * Mathf::Sqrt(random_.Value()); // uniform over the disc
        const float around = random_.Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        Vector2 outward{Mathf::Cos(around), Mathf::Sin(around)};
        offset = {outward.x * reach, outward.y * reach, 0.0f};
        if (reach > 0.0f) {
            heading = outward;
        }
    }
    // The settings are in the object's own units: its lossy scale takes them into the world.
    Particle particle;
    particle.position = {origin.x + offset.x * scale.x, origin.y + offset.y * scale.y, origin.z};
    particle.velocity = {heading.x * speed * scale.x, heading.y * speed * scale.y, 0.0f};
    particle.lifetime = lifetime;
    // A mirrored object has a negative x scale. The size drops the sign, since the renderer skips
    // sizes not above zero, while offset and velocity keep it and so are mirrored.
    particle.startSize = size * Mathf::Abs(scale.x);
    particle.startColor = main_.startColor;
    particle.gravityModifier = gravityModifier * scale.y;
    Refresh(particle);
    particles_.push_back(particle);
    const Vector3 birthplace = particle.position;
    for (const SubEmitter& sub : std::vector<SubEmitter>(subEmitters_)) {
        ParticleSystem* target = sub.system.Get();
        // A system listed as its own sub-emitter is skipped; otherwise each birth would cause
        // further births until maxParticles was reached.
        if (target && target != this && sub.event == ParticleSubEmitterEvent::Birth) {
            target->EmitAt(birthplace, sub.count);
        }
    }
}

// Works from the start values each time, so the curves do not compound from frame to frame. Age 1
// of lifetime 4 samples them at 0.25; a lifetime of zero samples the end.
void ParticleSystem::Refresh(Particle& particle) const {
    const float t = particle.lifetime > 0.0f ? Mathf::Clamp01(particle.age / particle.lifetime) : 1.0f;
    particle.size = particle.startSize * overLifetime_.sizeOverLifetime.Evaluate(t);
    particle.color = Multiply(particle.startColor, overLifetime_.colorOverLifetime.Evaluate(t));
}

void ParticleSystem::Simulate(float delta) {
    if (particles_.empty()) {
        return;
    }
    // Death places are only collected during the loop. A target's own sub-emitters may lead back
    // here, and a birth in the middle of the loop would grow particles_ while it is being
    // compacted.
    std::vector<Vector3> deaths;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle particle = particles_[i];
        particle.age += delta;
        // Tested before the move, so a death is reported at the position of the previous step.
        if (particle.age >= particle.lifetime) {
            deaths.push_back(particle.position);
            continue;
        }
        // Velocity changes before position, so gravity acts within the same step: from rest with
        // modifier 1 and delta 0.1, velocity becomes -0.981 and the particle drops 0.0981.
        particle.velocity.y += Gravity * particle.gravityModifier * delta;
        particle.position = {particle.position.x + particle.velocity.x * delta,
                             particle.position.y + particle.velocity.y * delta,
                             particle.position.z + particle.velocity.z * delta};
        Refresh(particle);
        // kept never passes i, so survivors slide down over the dead without overwriting unread
        // ones, and their order stays.
        particles_[kept++] = particle;
    }
    // The dead must be gone before the sub-emitters run, or they would still count against
    // maxParticles for births that come back to this system.
    particles_.resize(kept);
    if (deaths.empty() || subEmitters_.empty()) {
        return;
    }
    for (const SubEmitter& sub : std::vector<SubEmitter>(subEmitters_)) {
        ParticleSystem* target = sub.system.Get();
        if (!target || target == this || sub.event != ParticleSubEmitterEvent::Death) {
            continue;
        }
        for (Vector3 place : deaths) {
            target->EmitAt(place, sub.count);
        }
    }
}

void ParticleSystem::Finish() {
    // Set before the action, so a receiver that calls Play starts a new cycle and its state is not
    // overwritten afterwards.
    state_ = State::Stopped;
    switch (main_.stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        GetSceneObject().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        SceneObject::Destroy(GetSceneObject());
        break;
    case ParticleStopAction::Callback: {
        // The receivers are gathered as Refs first, because a callback may add or destroy
        // components; each is read again at its turn and skipped if gone.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : GetSceneObject().Components()) {
            receivers.emplace_back(*component);
        }
        for (auto& receiver : receivers) {
            if (Component* live = receiver.Get()) {
                Lifecycle::ParticleSystemStopped(*live);
            }
        }
        break;
    }
    }
}

} // namespace engine

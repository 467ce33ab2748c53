#pragma once
// A CPU particle emitter on a scene object, advanced once a frame on scaled time by the
// ParticleWorld while its object is active and it is enabled. Play starts emitting; Stop ends the
// emission and lets live particles run out; a non-looping play stops by itself after `duration`.
// When the last particle of a stopped system has died the stop action runs (Callback: every
// component on the object gets OnParticleSystemStopped). withChildren includes the systems on
// descendant objects, inactive ones too (Play leaves out those serving as sub-emitters). Particles are kept
// in world space in Particles(); the system owns them and its settings. The settings' distances,
// speeds and sizes (shape radius, start speed, start size, gravity) are in its object's units:
// each birth takes them into the world by the object's lossy scale at that moment (sizes by its
// x), so a system scaled 70 times is born 70 times larger, wider spread and faster.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/fx/ColorGradient.h"
#include "engine/fx/LifetimeCurve.h"
#include "engine/fx/MinMaxRange.h"
#include "engine/fx/Particle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleStopAction { None, Disable, Destroy, Callback };
// Local: live particles follow the object's moves; World: they stay where they were born.
enum class ParticleSimulationSpace { Local, World };
// Point: born at the object, flying within the cone. Circle: born anywhere in the disc of
// `radius`, flying outward from its centre (straight along the cone's axis from the very centre).
enum class ParticleShapeKind { Point, Circle };
enum class ParticleSubEmitterEvent { Birth, Death };

class ParticleSystem : public Component {
public:
    struct MainSettings {
        float duration = 5.0f; // seconds of one emission cycle
        bool looping = true;
        MinMaxRange startLifetime{5.0f};
        MinMaxRange startSpeed{5.0f};
        MinMaxRange startSize{1.0f};
        Color startColor = Color::White();
        MinMaxRange gravityModifier{0.0f}; // times Gravity, drawn per particle
        float simulationSpeed = 1.0f;      // times the scaled frame delta
        int maxParticles = 1000;           // births beyond it are dropped
        bool playOnAwake = true;           // plays at the first advance after each enabling
        ParticleStopAction stopAction = ParticleStopAction::None;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct Burst {
        float time; // seconds into the cycle
        int count;
    };
    struct EmissionSettings {
        MinMaxRange rateOverTime{10.0f}; // particles per second, drawn once per advance
        std::vector<Burst> bursts;
    };
    struct ShapeSettings {
        ParticleShapeKind kind = ParticleShapeKind::Point;
        float radius = 1.0f;     // Circle only
        float direction = 90.0f; // degrees counter-clockwise from +x: up by default
        float coneAngle = 25.0f; // half-angle in degrees around the direction
    };
    struct LifetimeSettings {
        ColorGradient colorOverLifetime; // multiplies the start colour; none: unchanged
        LifetimeCurve sizeOverLifetime;  // multiplies the start size; none: unchanged
    };
    // Each birth or death of one of this system's particles emits `count` particles of `system`
    // (a system on a descendant object) at that particle's position.
    struct SubEmitter {
        Ref<ParticleSystem> system;
        ParticleSubEmitterEvent event = ParticleSubEmitterEvent::Death;
        int count = 1;
    };

    static constexpr float Gravity = -9.81f; // world units per second squared, along y

    ParticleSystem();

    MainSettings& Main() { return main_; }
    const MainSettings& Main() const { return main_; }
    EmissionSettings& Emission() { return emission_; }
    const EmissionSettings& Emission() const { return emission_; }
    ShapeSettings& Shape() { return shape_; }
    const ShapeSettings& Shape() const { return shape_; }
    LifetimeSettings& OverLifetime() { return overLifetime_; }
    const LifetimeSettings& OverLifetime() const { return overLifetime_; }
    std::vector<SubEmitter>& SubEmitters() { return subEmitters_; }

    // Restarts this system's random sequence (the default seed comes from the order in which the
    // systems were made).
    void SetRandomSeed(std::uint64_t seed) { random_.Seed(seed); }

    // Play on a playing system changes nothing; on a stopped one it restarts the cycle (particles
    // still alive are kept). Stop ends the emission; the stop action waits for the last particle.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes the live particles at once (no death sub-emitters); a stopped system then finishes
    // at its next advance.
    void Clear(bool withChildren = true);
    // Births `count` particles now at the object / at `origin`, playing or not (within maxParticles).
    void Emit(int count);
    void EmitAt(Vector3 origin, int count);
    bool IsPlaying() const { return state_ == State::Playing; }
    // Playing, waiting for its particles to run out, or holding live particles.
    bool IsAlive(bool withChildren = true) const;
    std::size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float PlaybackTime() const { return time_; } // seconds into the current cycle

    // One advance by `delta` seconds of simulation time; the ParticleWorld calls it each frame.
    void Advance(float delta);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    enum class State { Stopped, Playing, Stopping };

    // This system, and with children the systems below it; `playable` leaves out sub-emitters.
    std::vector<ParticleSystem*> Family(bool withChildren, bool playable) const;
    void FollowEmitter(); // Local space: moves the live particles by the object's move
    void EmitCycle(float delta);
    void EmitSpan(float from, float to);
    void Spawn(Vector3 origin, Vector3 scale); // scale: the object's lossy scale
    void Simulate(float delta);
    void Finish();
    void Refresh(Particle& particle) const;

    MainSettings main_;
    EmissionSettings emission_;
    ShapeSettings shape_;
    LifetimeSettings overLifetime_;
    std::vector<SubEmitter> subEmitters_;
    Random random_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    bool awakePending_ = false;
    bool hasEmitterPosition_ = false;
    Vector3 emitterPosition_;
};

} // namespace engine

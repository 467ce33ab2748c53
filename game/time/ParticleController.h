#pragma once
// How game views start and stop one particle effect: Play switches the effect's object on and starts
// the system (optionally for a scaled duration); when the system reports its stop (stop action
// Callback) the object goes off and the owner's callback runs. Also scales the main particle values.
// Sits on the system's object, which the template sets. Without a system, Play logs once per
// controller and reports the stop at once, so an owner waiting for the end is never stuck.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/fx/MinMaxRange.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Orrin::Game {

class ParticleController : public engine::Component {
public:
    using StoppedCallback = std::function<void()>;

    // Not forced while playing, or while a duration is left over: only the remaining duration is
    // set (no restart, onStopped not stored). Otherwise the object goes on, onStopped replaces the
    // stored callback, and the system plays. A duration of 0 runs until the system stops by itself.
    void Play(bool withChildren, float duration, bool force, StoppedCallback onStopped);
    // Ends the emission (live particles run out) and, with `clear`, removes them at once; nothing
    // when not playing. The object stays on until the stopped report.
    void Stop(bool withChildren, bool clear);
    void PlayOrStop(bool play, bool withChildren, bool clear);
    void Clear(bool withChildren);
    void Hide();
    void SetStopAction(engine::ParticleStopAction action);

    bool IsPlaying() const { return playing_; }
    float RemainingDuration() const { return remainingDuration_; }

    // The main system's values (defaults without a system).
    engine::MinMaxRange RateOverTime() const;
    engine::MinMaxRange StartSize() const;
    engine::MinMaxRange GravityModifier() const;
    float ShapeRadius() const;

    // One argument: both constants times `scale`, on the main system and once on every other
    // system of this object and its descendants that was active at the first such call (the list is
    // kept from then on). Range forms: the main system only, min and max times `scale`.
    void SetGravityModifier(float scale);
    void SetRateOverTime(float scale);
    void SetStartSize(float scale);
    void SetShapeRadius(float scale);
    void SetGravityModifier(float min, float max, float scale);
    void SetRateOverTime(float min, float max, float scale);
    void SetStartSize(float min, float max, float scale);
    void SetShapeRadius(float radius, float scale);

    // For the object template.
    engine::ParticleSystem* ParticleSystem() const { return _ps.Get(); }
    void SetParticleSystem(engine::ParticleSystem* system) { _ps = system; }
    void SetPlayOnAwake(bool playOnAwake) { _isPlayOnAwake = playOnAwake; }
    // The template's default: the system on this object, reporting its stop (no stop action when it
    // feeds sub-emitters, whose particles outlive it).
    void UseOwnParticleSystem();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnParticleSystemStopped() override;

private:
    engine::ParticleSystem* System(); // logs the first time it is missing
    // The main system first, then each other listed system, each once.
    std::vector<engine::ParticleSystem*> ScaledSystems();

    engine::Ref<engine::ParticleSystem> _ps;
    bool _isPlayOnAwake = false;
    engine::Ref<engine::SceneObject> ownObject_;
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    bool systemsListed_ = false;
    bool playing_ = false;
    float remainingDuration_ = 0.0f;
    StoppedCallback onStopped_;
    bool missingLogged_ = false;
};

} // namespace Orrin::Game

/*
 * Drives one particle effect through a small state: playing_, the remaining duration and the
 * stored stop callback. Play sets all three and starts the system, OnUpdate counts a positive
 * duration down and calls Stop, and the engine's stopped report then hides the object and runs the
 * callback. Stop itself does neither, so the end of an effect depends on that report. The scaling
 * setters are separate from this cycle and write straight into the systems' modules.
 */
#include "game/time/ParticleController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game {

namespace {
// Changes the range in place, so repeated calls multiply up: scaling by 2 twice gives 4 times the
// first value.
void Scale(engine::MinMaxRange& range, float scale) {
    range.min = range.min * scale;
    range.max = range.max * scale;
}
} // namespace

void ParticleController::OnCreate() {
    ownObject_ = &GetSceneObject();
}

void ParticleController::OnStart() {
    if (_isPlayOnAwake) {
        // Not forced, so an effect that is already playing is not restarted and keeps its
        // callback; its remaining duration becomes 0.
        Play(true, 0.0f, false, {});
    }
}

void ParticleController::OnUpdate() {
    // 0 or less means no timed stop. With 0.05 left and frames of 0.02 the value goes 0.03, 0.01,
    // -0.01, and the third frame stops the effect.
    if (remainingDuration_ <= 0.0f) {
        return;
    }
    remainingDuration_ -= engine::Time::DeltaTime();
    if (remainingDuration_ <= 0.0f) {
        Stop(true, false);
    }
}

void ParticleController::OnParticleSystemStopped() {
    // State and object are settled before the callback runs, so a callback that calls Play again
    // is not undone by this method.
    playing_ = false;
    if (engine::SceneObject* object = ownObject_.Get()) {
        object->SetActive(false);
    }
    // Kept: the next stopped report calls it again unless a Play has replaced it.
    if (onStopped_) {
        // Runs a copy, because a Play inside the callback may replace onStopped_ while it is still
        // executing.
        StoppedCallback callback = onStopped_;
        callback();
    }
}

// Looks the system up on every call, so one set later is found; missingLogged_ is never cleared,
// which keeps the log to one line.
engine::ParticleSystem* ParticleController::System() {
    engine::ParticleSystem* system = _ps.Get();
    if (!system && !missingLogged_) {
        missingLogged_ = true;
        engine::Log::Error("ParticleController: no particle system to control", this);
    }
    return system;
}

void ParticleController::Play(bool withChildren, float duration, bool force, StoppedCallback onStopped) {
    // With 2 seconds left, a Play for 5 sets 5 left, and a Play for 0 removes the timed stop. The
    // new onStopped is dropped in both cases.
    if (!force && (playing_ || remainingDuration_ > 0.0f)) {
        remainingDuration_ = duration;
        return;
    }
    // Checked before any state changes: without a system the stored callback, the duration and
    // playing_ stay as they were.
    engine::ParticleSystem* system = System();
    if (!system) {
        // Nothing will ever report a stop: report it now so the owner's end-of-effect still runs.
        if (onStopped) {
            onStopped();
        }
        return;
    }
    // Covers a Play that comes before OnCreate has stored the object.
    if (!ownObject_) {
        ownObject_ = &GetSceneObject();
    }
    ownObject_.Get()->SetActive(true);
    onStopped_ = std::move(onStopped);
    remainingDuration_ = duration;
    // Set before the system starts, so a stop reported during that call would not be overwritten.
    playing_ = true;
    system->Play(withChildren);
}

void ParticleController::Stop(bool withChildren, bool clear) {
    if (!playing_) {
        return;
    }
    // Cleared at once, so a second Stop that asks for `clear` does nothing; use Clear for that.
    // The remaining duration is kept, and an unforced Play still looks at it.
    playing_ = false;
    engine::ParticleSystem* system = System();
    if (!system) {
        return;
    }
    system->Stop(withChildren);
    if (clear) {
        system->Clear(withChildren);
    }
}

void ParticleController::PlayOrStop(bool play, bool withChildren, bool clear) {
    if (play) {
        Play(withChildren, 0.0f, false, {});
    } else {
        Stop(withChildren, clear);
    }
}

void ParticleController::Clear(bool withChildren) {
    if (engine::ParticleSystem* system = System()) {
        system->Clear(withChildren);
    }
}

// Only switches the object off: playing_, the duration and the callback stay untouched.
void ParticleController::Hide() {
    if (engine::SceneObject* object = ownObject_.Get()) {
        object->SetActive(false);
    }
}

void ParticleController::SetStopAction(engine::ParticleStopAction action) {
    if (engine::ParticleSystem* system = System()) {
        system->Main().stopAction = action;
    }
}

// The getters read _ps directly, so a missing system gives defaults without a log line.
engine::MinMaxRange ParticleController::RateOverTime() const {
    const engine::ParticleSystem* system = _ps.Get();
    return system ? system->Emission().rateOverTime : engine::MinMaxRange{};
}

engine::MinMaxRange ParticleController::StartSize() const {
    const engine::ParticleSystem* system = _ps.Get();
    return system ? system->Main().startSize : engine::MinMaxRange{};
}

engine::MinMaxRange ParticleController::GravityModifier() const {
    const engine::ParticleSystem* system = _ps.Get();
    return system ? system->Main().gravityModifier : engine::MinMaxRange{};
}

float ParticleController::ShapeRadius() const {
    const engine::ParticleSystem* system = _ps.Get();
    return system ? system->Shape().radius : 0.0f;
}

std::vector<engine::ParticleSystem*> ParticleController::ScaledSystems() {
    if (!systemsListed_) {
        // Listed once: systems activated or added later are deliberately left as they are.
        systemsListed_ = true;
        for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(false)) {
            systems_.emplace_back(*system);
        }
    }
    // Built anew on each call: the current main system is always included, even if set after the
    // listing, and destroyed systems drop out.
    std::vector<engine::ParticleSystem*> result;
    engine::ParticleSystem* main = _ps.Get();
    if (main) {
        result.push_back(main);
    }
    for (const engine::Ref<engine::ParticleSystem>& listed : systems_) {
        engine::ParticleSystem* system = listed.Get();
        if (system && system != main && std::find(result.begin(), result.end(), system) == result.end()) {
            result.push_back(system);
        }
    }
    return result;
}

void ParticleController::SetGravityModifier(float scale) {
    for (engine::ParticleSystem* system : ScaledSystems()) {
        Scale(system->Main().gravityModifier, scale);
    }
}

void ParticleController::SetRateOverTime(float scale) {
    for (engine::ParticleSystem* system : ScaledSystems()) {
        Scale(system->Emission().rateOverTime, scale);
    }
}

void ParticleController::SetStartSize(float scale) {
    for (engine::ParticleSystem* system : ScaledSystems()) {
        Scale(system->Main().startSize, scale);
    }
}

void ParticleController::SetShapeRadius(float scale) {
    for (engine::ParticleSystem* system : ScaledSystems()) {
        system->Shape().radius = system->Shape().radius * scale;
    }
}

// The range forms overwrite rather than multiply what is there: 1, 3 and scale 2 give 2..6 however
// often they are called.
void ParticleController::SetGravityModifier(float min, float max, float scale) {
    if (engine::ParticleSystem* system = _ps.Get()) {
        system->Main().gravityModifier = {min * scale, max * scale};
    }
}

void ParticleController::SetRateOverTime(float min, float max, float scale) {
    if (engine::ParticleSystem* system = _ps.Get()) {
        system->Emission().rateOverTime = {min * scale, max * scale};
    }
}

void ParticleController::SetStartSize(float min, float max, float scale) {
    if (engine::ParticleSystem* system = _ps.Get()) {
        system->Main().startSize = {min * scale, max * scale};
    }
}

void ParticleController::SetShapeRadius(float radius, float scale) {
    if (engine::ParticleSystem* system = _ps.Get()) {
        system->Shape().radius = radius * scale;
    }
}

void ParticleController::UseOwnParticleSystem() {
    _ps = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* system = _ps.Get()) {
        // With None no stopped report is requested, so playing_ stays true until Stop is called.
        system->Main().stopAction = system->SubEmitters().empty() ? engine::ParticleStopAction::Callback
                                                                  : engine::ParticleStopAction::None;
    }
}

} // namespace Orrin::Game

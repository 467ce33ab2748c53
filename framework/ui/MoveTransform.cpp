/*
 * Each update takes its steps in a fixed order: completion test, clock, lookup of both transforms,
 * any start pose still owed, then position, rotation and scale, all fed by one eased fraction.
 * RecordStart and Complete form a pair: the first notes in two flags which physics components it
 * switched, and the second undoes just those. A step needs a recorded pose to interpolate from,
 * which ResetMove provides at start or leaves pending for the first step that finds a target.
 */
#include "framework/ui/MoveTransform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KestrelFramework::Fw {

namespace {
// The float just under 1e-10: a vector this short counts as zero.
constexpr float kZeroSqrMagnitude = 9.99999944e-11f;

// The limit is compared with the squared length, so a vector counts as zero when it is shorter
// than about 0.00001.
bool IsZero(engine::Vector3 v) {
    return v.SqrMagnitude() < kZeroSqrMagnitude;
}
} // namespace

void MoveTransform::ResetMove() {
    elapsedTime_ = 0.0f;
    engine::Transform* target = targetTransform.Get();
    if (target == nullptr) {
        startPending_ = true;
        ReportMissing("the target is missing; the move starts once it is set");
        return;
    }
    RecordStart(*target);
}

void MoveTransform::RecordStart(engine::Transform& target) {
    startPending_ = false;
    startPosition_ = target.Position();
    startRotation_ = target.Rotation();
    startScale_ = target.LocalScale();
    engine::SceneObject& object = target.GetSceneObject();
    // The flags are set only on a real change, so a body that was kinematic beforehand stays so
    // after Complete. They are not cleared here: a second ResetMove in mid-move finds the body
    // already kinematic, and the earlier flag still gets it restored.
    if (rigidBodyOff) {
        if (auto* body = object.GetComponent<engine::Rigidbody2D>();
            body != nullptr && !body->IsKinematic()) {
            body->SetKinematic(true);
            bodyChanged_ = true;
        }
    }
    if (colliderOff) {
        if (auto* collider = object.GetComponent<engine::Collider2D>();
            collider != nullptr && collider->Enabled()) {
            collider->SetEnabled(false);
            colliderChanged_ = true;
        }
    }
}

void MoveTransform::OnUpdate() {
    if (!active) {
        return;
    }
    // Written so that a totalTime that is not a number completes too.
    if (!(totalTime > elapsedTime_)) {
        Complete();
        return;
    }
    elapsedTime_ += engine::Time::DeltaTime();

    engine::Transform* target = targetTransform.Get();
    if (target == nullptr) {
        ReportMissing("the target is missing; the move waits for it");
        return;
    }
    engine::Transform* goal = goalTransform.Get();
    // The goal may be null only when all three parts are ignored; each use of it below sits behind
    // its own ignore flag.
    if (goal == nullptr && !(ignorePosition && ignoreRotation && ignoreScale)) {
        ReportMissing("the goal is missing; the move waits for it");
        return;
    }
    missingLogged_ = false;
    // The clock has run meanwhile, so a target found halfway through jumps to the halfway pose in
    // this very step when easingRate is 1.
    if (startPending_) {
        RecordStart(*target);
    }

    const float p = Progress();
    const float c = engine::Mathf::Clamp01(p);
    if (!ignorePosition) {
        engine::Vector3 position = startPosition_ + c * (goal->Position() - startPosition_);
        if (!IsZero(halfwayPoint)) {
            // The factor is 0 at both ends and 1 in the middle, so the arc never shifts the start
            // or the goal; p = 0.25 gives 0.75.
            position += halfwayPoint * (4.0f * p * (1.0f - p));
        }
        if (!IsZero(sinOffset)) {
            // A whole sinFrequency brings the wobble back to about zero at the end; 0.5 ends on
            // the crest, with all of sinOffset still added.
            position += sinOffset * engine::Mathf::Sin(p * sinFrequency * engine::Mathf::PI);
        }
        target->SetPosition(position);
    }
    if (!ignoreRotation) {
        target->SetRotation(engine::Quaternion::Lerp(startRotation_, goal->Rotation(), c));
    }
    if (!ignoreScale) {
        target->SetLocalScale(startScale_ + c * (goal->LocalScale() - startScale_));
    }
}

float MoveTransform::Progress() {
    // A negative power of zero progress would be infinite. A rate of 0 makes every power 1, so the
    // target is at the goal from the first step.
    if (!(easingRate >= 0.0f)) {
        engine::Log::Warning(
            "MoveTransform: easingRate " + std::to_string(easingRate) + " is negative; 0 is used", this);
        easingRate = 0.0f;
    }
    // OnUpdate has already ruled out a zero totalTime. The minimum absorbs the overshoot of the
    // last step; with easingRate 2, half the time gives a quarter of the way.
    const float t = engine::Mathf::Min(elapsedTime_ / totalTime, 1.0f);
    return easingRate == 1.0f ? t : engine::Mathf::Pow(t, easingRate);
}

void MoveTransform::Complete() {
    // With the target gone there is nothing to restore, yet the flags are still cleared and the
    // event is still raised.
    if (engine::Transform* target = targetTransform.Get()) {
        engine::SceneObject& object = target->GetSceneObject();
        if (bodyChanged_) {
            if (auto* body = object.GetComponent<engine::Rigidbody2D>()) {
                body->SetKinematic(false);
            }
        }
        if (colliderChanged_) {
            if (auto* collider = object.GetComponent<engine::Collider2D>()) {
                collider->SetEnabled(true);
            }
        }
    }
    // Restored once: a later completion without a new ResetMove leaves the body and collider alone.
    bodyChanged_ = false;
    colliderChanged_ = false;
    onComplete.Invoke();
    active = false;
}

void MoveTransform::ReportMissing(const char* text) {
    // One flag serves every message: if the target turns up but the goal is then missing, no
    // second line is logged.
    if (!missingLogged_) {
        engine::Log::Error(std::string("MoveTransform: ") + text, this);
        missingLogged_ = true;
    }
}

} // namespace KestrelFramework::Fw

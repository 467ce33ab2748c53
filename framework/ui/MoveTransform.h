#pragma once
// Moves a target transform onto a goal transform over totalTime seconds of scaled game time, one
// step a frame: the position along the straight line plus an arc (halfwayPoint, reached in full at
// half progress) and a sine wobble (sinOffset, sinFrequency half waves), and optionally the world
// rotation (normalized lerp) and the local scale. Progress is the elapsed fraction raised to
// easingRate. The goal is read every frame, so a moving goal is followed. While moving, the target's
// Rigidbody2D can be made kinematic (rigidBodyOff) and its Collider2D switched off (colliderOff);
// what the move itself changed is restored, once, when it completes: in the frame after the one that
// reached totalTime, which also raises onComplete and clears active. ResetMove records a new start
// pose and restarts the clock without touching active. A missing target, or a missing goal while
// something moves, logs once and is tried again each frame while the clock runs on. The scene owns
// both transforms (weak handles here).
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine {
class Transform;
}

namespace KestrelFramework::Fw {

class MoveTransform : public engine::Component {
public:
    // Scene settings.
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::Transform> goalTransform;
    float totalTime = 0.0f;
    // Negative (or not a number) is taken as 0, with one log line, and written back.
    float easingRate = 1.0f;
    engine::Vector3 halfwayPoint;
    engine::Vector3 sinOffset;
    float sinFrequency = 0.0f;
    bool active = true;
    bool ignorePosition = false;
    bool ignoreRotation = true;
    bool ignoreScale = true;
    bool rigidBodyOff = false;
    bool colliderOff = false;
    engine::SceneEvent<> onComplete;

    // Restarts the clock and records the target's world position, world rotation and local scale
    // as the start pose; makes the body kinematic and switches the collider off as set (only those
    // not already so). Without a target, the first step that finds one records them.
    void ResetMove();

    float ElapsedTime() const { return elapsedTime_; }

protected:
    void OnStart() override { ResetMove(); }
    void OnUpdate() override;

private:
    void RecordStart(engine::Transform& target);
    void Complete();
    float Progress();
    // Logs `text` unless the last failed step already did.
    void ReportMissing(const char* text);

    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
    engine::Vector3 startScale_ = engine::Vector3::One();
    float elapsedTime_ = 0.0f;
    bool bodyChanged_ = false;
    bool colliderChanged_ = false;
    bool startPending_ = false;  // ResetMove found no target
    bool missingLogged_ = false; // cleared by the next step that finds what it needs
};

} // namespace KestrelFramework::Fw

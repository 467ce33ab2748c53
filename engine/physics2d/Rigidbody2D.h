#pragma once
// A kinematic 2D body: a marker on an object whose colliders (on it or below it) move by script.
// Colliders under one body never report each other; a body that is not simulated takes its
// colliders out of the contacts (their exits come at the next physics step). Owned by its object.
// IsKinematic says who owns the body's motion: the physics step moves no body itself, so the flag
// changes nothing there; it is for scripts that hand a body over (a move transform sets it while it
// carries the object, and restores it after) to tell which of them moves it. Off by default.
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated) { simulated_ = simulated; }
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }

private:
    bool simulated_ = true;
    bool kinematic_ = false;
};

} // namespace engine

#pragma once
// A kinematic 2D body: a marker on an object whose colliders (on it or below it) move by script.
// Colliders under one body never report each other; a body that is not simulated takes its
// colliders out of the contacts (their exits come at the next physics step). Owned by its object.
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated) { simulated_ = simulated; }

private:
    bool simulated_ = true;
};

} // namespace engine

#pragma once
// A circle collider: `radius` in local units, scaled by the larger of the object's lossy x and y
// scales, centred on the object's position plus the scaled offset turned by its world z rotation.
// Owned by its object.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    WorldShape Shape() const override;

private:
    float radius_ = 0.5f;
};

} // namespace engine

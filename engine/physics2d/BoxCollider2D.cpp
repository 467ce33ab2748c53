#include "engine/physics2d/BoxCollider2D.h"

#include "engine/math/Mathf.h"

namespace engine {

Collider2D::WorldShape BoxCollider2D::Shape() const {
    Vector2 scale = WorldScale();
    WorldShape shape;
    shape.center = WorldCenter();
    // A mirrored object (negative scale) keeps a box of the same extent.
    shape.halfSize = {Mathf::Abs(size_.x * scale.x) * 0.5f, Mathf::Abs(size_.y * scale.y) * 0.5f};
    shape.axisX = WorldAxisX();
    return shape;
}

} // namespace engine

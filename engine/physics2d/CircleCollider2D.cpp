#include "engine/physics2d/CircleCollider2D.h"

#include "engine/math/Mathf.h"

namespace engine {

Collider2D::WorldShape CircleCollider2D::Shape() const {
    Vector2 scale = WorldScale();
    WorldShape shape;
    shape.circle = true;
    shape.center = WorldCenter();
    // A non-uniform scale cannot make an ellipse here; the larger axis keeps the circle covering it.
    shape.radius = radius_ * Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y));
    return shape;
}

} // namespace engine

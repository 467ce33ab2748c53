#include "engine/physics2d/Collider2D.h"

#include "engine/math/Mathf.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
bool BoxCircle(const Collider2D::WorldShape& box, const Collider2D::WorldShape& circle) {
    // The box point nearest to the circle's centre decides.
    float nearestX =
        Mathf::Clamp(circle.center.x, box.center.x - box.halfSize.x, box.center.x + box.halfSize.x);
    float nearestY =
        Mathf::Clamp(circle.center.y, box.center.y - box.halfSize.y, box.center.y + box.halfSize.y);
    float dx = circle.center.x - nearestX;
    float dy = circle.center.y - nearestY;
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}
} // namespace

bool Collider2D::WorldShape::Overlap(const WorldShape& a, const WorldShape& b) {
    if (a.circle && b.circle) {
        float dx = a.center.x - b.center.x;
        float dy = a.center.y - b.center.y;
        float reach = a.radius + b.radius;
        return dx * dx + dy * dy <= reach * reach;
    }
    if (a.circle) {
        return BoxCircle(b, a);
    }
    if (b.circle) {
        return BoxCircle(a, b);
    }
    return Mathf::Abs(a.center.x - b.center.x) <= a.halfSize.x + b.halfSize.x &&
           Mathf::Abs(a.center.y - b.center.y) <= a.halfSize.y + b.halfSize.y;
}

Vector2 Collider2D::WorldScale() const {
    Vector3 scale = GetTransform().LossyScale();
    return {scale.x, scale.y};
}

Vector2 Collider2D::WorldCenter() const {
    Vector3 position = GetTransform().Position();
    Vector2 scale = WorldScale();
    return {position.x + offset_.x * scale.x, position.y + offset_.y * scale.y};
}

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

} // namespace engine

/*
 * Turns a collider's transform into world geometry, tests two such shapes for contact and keeps
 * the collider registered with the PhysicsWorld while it is enabled. Derived colliders build their
 * WorldShape from the World helpers, which read the transform on every call, so no shape is cached
 * here. In a step the world sorts and prefilters pairs by the half extents, then
 * WorldShape::Overlap picks the exact test.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/math/Mathf.h"
#include "engine/physics2d/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
using Shape = Collider2D::WorldShape;

// The box's reach along the unit axis `n`: its half extents projected.
float Reach(const Shape& box, Vector2 n) {
    return box.halfSize.x * Mathf::Abs(Vector2::Dot(box.axisX, n)) +
           box.halfSize.y * Mathf::Abs(Vector2::Dot(box.AxisY(), n));
}

bool SeparatedAlong(const Shape& a, const Shape& b, Vector2 n) {
    Vector2 d{b.center.x - a.center.x, b.center.y - a.center.y};
    // Strictly greater, so boxes that just touch are not separated and count as overlapping.
    return Mathf::Abs(Vector2::Dot(d, n)) > Reach(a, n) + Reach(b, n);
}

bool BoxBox(const Shape& a, const Shape& b) {
    return !SeparatedAlong(a, b, a.axisX) && !SeparatedAlong(a, b, a.AxisY()) &&
           !SeparatedAlong(a, b, b.axisX) && !SeparatedAlong(a, b, b.AxisY());
}

bool BoxCircle(const Shape& box, const Shape& circle) {
    // In the box's own axes, the box point nearest to the circle's centre decides.
    Vector2 d{circle.center.x - box.center.x, circle.center.y - box.center.y};
    float localX = Vector2::Dot(d, box.axisX);
    float localY = Vector2::Dot(d, box.AxisY());
    // Clamping leaves 0 while the centre lies within the box's extent, so a centre inside the box
    // always overlaps. With half extent 1 and localX 1.5, dx is 0.5.
    float dx = localX - Mathf::Clamp(localX, -box.halfSize.x, box.halfSize.x);
    float dy = localY - Mathf::Clamp(localY, -box.halfSize.y, box.halfSize.y);
    return dx * dx + dy * dy <= circle.radius * circle.radius;
}
} // namespace

float Collider2D::WorldShape::HalfWidth() const {
    if (circle) {
        return radius;
    }
    // Projects both half extents onto world x; AxisY().x is -axisX.y. A 2 by 1 half size turned 90
    // degrees gives 1 here and 2 in HalfHeight.
    return halfSize.x * Mathf::Abs(axisX.x) + halfSize.y * Mathf::Abs(axisX.y);
}

float Collider2D::WorldShape::HalfHeight() const {
    if (circle) {
        return radius;
    }
    return halfSize.x * Mathf::Abs(axisX.y) + halfSize.y * Mathf::Abs(axisX.x);
}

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
    return BoxBox(a, b);
}

bool Collider2D::IsStoppedByDestroy() const {
    if (!stopsReportingOnDestroy_) {
        return false;
    }
    // Starts at the collider's own object, then climbs, since a pending ancestor counts too.
    for (const SceneObject* at = &GetSceneObject(); at; at = at->Parent()) {
        if (at->IsDestroyPending()) {
            return true;
        }
    }
    return false;
}

Vector2 Collider2D::WorldScale() const {
    Vector3 scale = GetTransform().LossyScale();
    return {scale.x, scale.y};
}

Vector2 Collider2D::WorldAxisX() const {
    float degrees = GetTransform().EulerAngles().z; // in [0, 360)
    // Quarter turns exactly, so a box turned by one swaps its extents without rounding.
    if (degrees == 0.0f) {
        return {1.0f, 0.0f};
    }
    if (degrees == 90.0f) {
        return {0.0f, 1.0f};
    }
    if (degrees == 180.0f) {
        return {-1.0f, 0.0f};
    }
    if (degrees == 270.0f) {
        return {0.0f, -1.0f};
    }
    float radians = degrees * Mathf::Deg2Rad;
    return {Mathf::Cos(radians), Mathf::Sin(radians)};
}

Vector2 Collider2D::WorldCenter() const {
    Vector3 position = GetTransform().Position();
    Vector2 scale = WorldScale();
    Vector2 axisX = WorldAxisX();
    // Scale comes before the turn: offset (1, 0) at scale (2, 1), turned 90 degrees, lands at
    // position + (0, 2).
    float localX = offset_.x * scale.x;
    float localY = offset_.y * scale.y;
    return {position.x + (axisX.x * localX - axisX.y * localY),
            position.y + (axisX.y * localX + axisX.x * localY)};
}

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    // Contacts stay in the world's map, so its next step finds the pair gone and reports the exit.
    PhysicsWorld::Instance().Remove(*this);
}

} // namespace engine

#pragma once
// Base of the 2D colliders that the PhysicsWorld checks for trigger contacts at every fixed step.
// Shapes follow the object's world position, lossy scale and world z rotation (the z of
// Transform::EulerAngles(); x and y turns are not followed): a box turns with its object and the
// offset turns with it, so a spinning collider keeps its true shape. Switch one off with
// SetEnabled(false) or by deactivating its object; its exits come at the next step. Owned by its
// object; the world keeps weak handles only.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    // The collider's world shape: a box (oriented along axisX) or a circle.
    struct WorldShape {
        bool circle = false;
        Vector2 center;
        Vector2 halfSize;          // box only: half extents along its own axes
        Vector2 axisX{1.0f, 0.0f}; // box only: its x axis in the world, unit length
        float radius = 0.0f;       // circle only
        // The box's y axis: axisX turned a quarter counter-clockwise.
        Vector2 AxisY() const { return {-axisX.y, axisX.x}; }
        // Half the shape's extent along the world x axis, and along the world y axis.
        float HalfWidth() const;
        float HalfHeight() const;
        float MinX() const { return center.x - HalfWidth(); }
        float MaxX() const { return center.x + HalfWidth(); }
        // Touching shapes overlap. Boxes by the separating axis test on their four axes; a circle
        // against a box by the box point nearest to its centre.
        static bool Overlap(const WorldShape& a, const WorldShape& b);
    };

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Off by default: like every collider, one whose object (or an ancestor) awaits destruction
    // keeps reporting in the remaining steps of its frame. On: from the SceneObject::Destroy call
    // it counts as switched off, as if disabled: the report under way still reaches both sides,
    // then no enter or stay for any of its pairs (later pairs of the running step included), and
    // each contact it had ends with an exit at the next step, to both sides while it still exists
    // (a second step of the same frame), to the other side only once it is destroyed. For an attack
    // that destroys itself on its first hit and must not hit again in a second step of that frame.
    bool StopsReportingOnDestroy() const { return stopsReportingOnDestroy_; }
    void SetStopsReportingOnDestroy(bool stops) { stopsReportingOnDestroy_ = stops; }
    // True when the option is on and the object or an ancestor awaits destruction.
    bool IsStoppedByDestroy() const;

    virtual WorldShape Shape() const = 0;

protected:
    Collider2D() = default;
    // The world centre: the object's position plus the offset, scaled by the lossy scale and turned
    // by the world z rotation.
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;
    // The unit x axis of the world z rotation; quarter turns are exact.
    Vector2 WorldAxisX() const;
    void OnEnable() final;
    void OnDisable() final;

private:
    bool isTrigger_ = false;
    bool stopsReportingOnDestroy_ = false;
    Vector2 offset_;
};

} // namespace engine

#pragma once
// Base of the 2D colliders that the PhysicsWorld checks for trigger contacts at every fixed step.
// Shapes are axis-aligned: they follow the object's world position and lossy scale, not its
// rotation. Switch one off with SetEnabled(false) or by deactivating its object; its exits come at
// the next step. Owned by its object; the world keeps weak handles only.
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    // The collider's world shape: an axis-aligned box or a circle.
    struct WorldShape {
        bool circle = false;
        Vector2 center;
        Vector2 halfSize;    // box only
        float radius = 0.0f; // circle only
        float MinX() const { return circle ? center.x - radius : center.x - halfSize.x; }
        float MaxX() const { return circle ? center.x + radius : center.x + halfSize.x; }
        // Touching shapes overlap.
        static bool Overlap(const WorldShape& a, const WorldShape& b);
    };

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    virtual WorldShape Shape() const = 0;

protected:
    Collider2D() = default;
    // The world centre: the object's position plus the offset scaled by the lossy scale.
    Vector2 WorldCenter() const;
    Vector2 WorldScale() const;
    void OnEnable() final;
    void OnDisable() final;

private:
    bool isTrigger_ = false;
    Vector2 offset_;
};

} // namespace engine

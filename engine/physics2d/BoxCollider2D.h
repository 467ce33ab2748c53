#pragma once
// A box collider: `size` in local units, scaled by the object's lossy scale, turned by its world z
// rotation and centred on the object's position plus the scaled, turned offset. Owned by its object.
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    WorldShape Shape() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

} // namespace engine

/*
 * Gives depth sorting its default point, read from the transform on each call.
 */
#include "engine/render/Renderable.h"

#include "engine/scene/Transform.h"

namespace engine {

Vector3 Renderable::SortPoint() const {
    return GetTransform().Position();
}

} // namespace engine

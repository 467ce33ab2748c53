/*
 * Reads the whole local position, replaces z and writes it back, so x and y survive.
 */
#include "game/ui/TransformUtil.h"

namespace Orrin::Game {

void TransformUtil::SetLocalZ(engine::Transform& transform, float z) {
    engine::Vector3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

} // namespace Orrin::Game

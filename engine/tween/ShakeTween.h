#pragma once
// A PropertyTween that shakes a transform's local position around where it was: a zig-zag
// through random offsets (seeded per tween), `vibrato` turns a second, each turn away from the
// last by 180 degrees give or take `randomness`, fading to nothing with fadeOut, and ending exactly
// at the start position. Internal to the tween library: use Tweens::ShakePosition.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Transform;
}

namespace engine::detail {

class ShakeTween final : public PropertyTween {
public:
    ShakeTween(Transform& target, float seconds, Vector3 strength, int vibrato, float randomness,
               bool fadeOut, std::uint64_t seed);

protected:
    void Capture() override;
    void Write(float eased, int cycle) override;

private:
    Ref<Transform> target_;
    Vector3 start_;
    std::vector<Vector3> offsets_; // first and last are zero
};

} // namespace engine::detail

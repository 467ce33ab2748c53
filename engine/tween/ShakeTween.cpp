/*
 * Precomputes a zig-zag of offsets in the constructor, then plays it by interpolating between
 * neighbours and adding the result to the start position. Each pass replays the same path, because
 * the offsets are drawn only once.
 */
#include "engine/tween/ShakeTween.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

ShakeTween::ShakeTween(Transform& target, float seconds, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut, std::uint64_t seed)
    : target_(target), start_(target.LocalPosition()) {
    duration = seconds;
    ease = Ease::Linear;
    const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
    // At least two turns leave one offset between the zero ends. A vibrato of 10 over 0.5 seconds
    // gives 5 turns and 6 offsets.
    const int turns = Mathf::Max(2, Mathf::RoundToInt(static_cast<float>(vibrato) * seconds));
    Random random(seed);
    offsets_.reserve(static_cast<std::size_t>(turns) + 1);
    offsets_.push_back(Vector3::Zero());
    float heading = random.Range(0.0f, 360.0f);
    for (int i = 1; i < turns; ++i) {
        // With 5 turns the inner offsets scale by 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? static_cast<float>(turns - i) / static_cast<float>(turns) : 1.0f;
        const float pitch = spread * random.Range(-1.0f, 1.0f) * Mathf::Deg2Rad;
        const float yaw = heading * Mathf::Deg2Rad;
        // Scaling by the pitch's cosine keeps the direction at unit length before strength is
        // applied.
        const float flat = Mathf::Cos(pitch);
        offsets_.push_back(Vector3(Mathf::Cos(yaw) * flat * strength.x * fade,
                                   Mathf::Sin(yaw) * flat * strength.y * fade,
                                   Mathf::Sin(pitch) * strength.z * fade));
        // Each turn heads back across the start, so the shake stays centred on it.
        const float turn = random.Range(-spread, spread);
        heading = heading + 180.0f + turn;
    }
    offsets_.push_back(Vector3::Zero());
}

// Called when a sequence step begins, replacing the position read at construction.
void ShakeTween::Capture() {
    if (Transform* transform = target_.Get()) {
        start_ = transform->LocalPosition();
    }
}

void ShakeTween::Write(float eased, int cycle) {
    (void)cycle;
    Transform* transform = target_.Get();
    if (!transform) {
        return;
    }
    const int segments = static_cast<int>(offsets_.size()) - 1;
    // An ease that overshoots also lands here, so the lookup below only sees progress inside the
    // path.
    if (eased >= 1.0f || eased <= 0.0f) {
        // Both ends of the zig-zag are the start position itself, not start plus a rounded zero.
        transform->SetLocalPosition(start_);
        return;
    }
    const float along = eased * static_cast<float>(segments);
    // Progress 0.5 over 5 segments gives 2.5: halfway from offset 2 to offset 3. The clamp keeps
    // index + 1 in range should rounding bring the product up to the segment count.
    const int index = Mathf::Clamp(Mathf::FloorToInt(along), 0, segments - 1);
    const float within = along - static_cast<float>(index);
    const Vector3 offset = Vector3::LerpUnclamped(offsets_[index], offsets_[index + 1], within);
    transform->SetLocalPosition(start_ + offset);
}

} // namespace engine::detail

/*
 * Evaluates a clip's layers at a moment, laying curve values over each layer's base placement and
 * colour, and derives the whole number of frames from duration and rate.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

std::vector<VideoLayerState> VideoClip::Sample(float time) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires; a
    // negative duration samples at 0.
    const float at = std::clamp(time, 0.0f, std::max(duration, 0.0f));
    std::vector<VideoLayerState> states;
    states.reserve(layers.size());
    for (const auto& layer : layers) {
        AnimationPose pose;
        for (const auto& binding : layer.curves) {
            if (!binding.curve.Empty()) {
                pose.Set(binding.property, binding.curve.Evaluate(at));
            }
        }
        using P = AnimatedProperty;
        auto value = [&pose](P property, float base) {
            return pose.Has(property) ? pose.Get(property) : base;
        };
        VideoLayerState state;
        // Points into the clip's own list, so the state must not outlive the clip or a change to
        // that list.
        state.layer = &layer;
        state.position = {value(P::PositionX, layer.position.x), value(P::PositionY, layer.position.y),
                          value(P::PositionZ, layer.position.z)};
        state.scale = {value(P::ScaleX, layer.scale.x), value(P::ScaleY, layer.scale.y),
                       value(P::ScaleZ, layer.scale.z)};
        state.rotation = value(P::RotationZ, layer.rotation);
        state.color = {value(P::ColorR, layer.color.r), value(P::ColorG, layer.color.g),
                       value(P::ColorB, layer.color.b), value(P::ColorA, layer.color.a)};
        states.push_back(state);
    }
    return states;
}

long VideoClip::FrameCount() const {
    // A part frame counts as one: 1.25 s at 30 gives 37.5, so 38. A zero duration gives 1, which
    // keeps a last index of FrameCount() - 1 from going negative.
    return std::max(1L, static_cast<long>(Mathf::CeilToInt(duration * frameRate)));
}

} // namespace engine

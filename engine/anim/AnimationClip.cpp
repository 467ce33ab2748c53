/*
 * Turns a clip's curves and sprite keys into values for one moment and merges such poses; a
 * property's enum number is its slot in a pose, so sampling, blending and overlaying work slot by
 * slot.
 */
#include "engine/anim/AnimationClip.h"

namespace engine {

std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name) {
    if (name == "alpha") {
        return AnimatedProperty::ColorA;
    }
    for (std::size_t i = 0; i < kAnimatedPropertyNames.size(); ++i) {
        if (kAnimatedPropertyNames[i] == name) {
            // The index becomes the enum value, so the name table must stay in enum order.
            return static_cast<AnimatedProperty>(i);
        }
    }
    return std::nullopt;
}

AnimationPose AnimationPose::Blend(const AnimationPose& from, const AnimationPose& to, float weight) {
    AnimationPose result;
    for (std::size_t i = 0; i < kAnimatedPropertyCount; ++i) {
        const bool inFrom = from.present.test(i);
        const bool inTo = to.present.test(i);
        if (inFrom && inTo) {
            result.values[i] = from.values[i] + (to.values[i] - from.values[i]) * weight;
        } else if (inFrom) {
            result.values[i] = from.values[i];
        } else if (inTo) {
            result.values[i] = to.values[i];
        } else {
            // Left absent, so a later Overlay does not replace this property.
            continue;
        }
        result.present.set(i);
    }
    return result;
}

void AnimationPose::Overlay(const AnimationPose& over) {
    for (std::size_t i = 0; i < kAnimatedPropertyCount; ++i) {
        if (over.present.test(i)) {
            values[i] = over.values[i];
            present.set(i);
        }
    }
}

AnimationPose AnimationClip::Sample(float time) const {
    AnimationPose pose;
    for (const auto& binding : curves) {
        // An empty curve evaluates to 0; setting that would force the property to 0 instead of
        // leaving it undriven.
        if (!binding.curve.Empty()) {
            pose.Set(binding.property, binding.curve.Evaluate(time));
        }
    }
    return pose;
}

std::optional<std::size_t> AnimationClip::SpriteFrameAt(float time) const {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < spriteFrames.size(); ++i) {
        if (spriteFrames[i].time <= time) {
            // Later matches overwrite earlier ones: keys at 0, 0.2 and 0.4 give index 1 at time
            // 0.3.
            found = i;
        }
    }
    return found;
}

} // namespace engine

#pragma once
// One animation: a duration, whether it loops, float curves bound to properties of the animated
// object, a sprite-frame track and named events. A plain struct filled in by template builders (or
// AnimatorController::FromJson); a controller's state owns its clip by value, sprites are shared.
// Times are seconds from the start of one pass, 0..duration.
#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace engine {

class Sprite;

// What a curve drives. Transform values are local; rotation is the local Euler z angle in degrees.
// ColorA is the alpha of the object's IColorTarget ("alpha" in data names it too).
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};
inline constexpr std::size_t kAnimatedPropertyCount = 11;
// Data names, in enum order: "position.x", ..., "rotation.z", "color.r", ..., "color.a".
inline constexpr std::array<std::string_view, kAnimatedPropertyCount> kAnimatedPropertyNames{
    "position.x", "position.y", "position.z", "scale.x", "scale.y", "scale.z",
    "rotation.z", "color.r",    "color.g",    "color.b", "color.a"};
// Also accepts "alpha" for ColorA; nullopt for anything else.
std::optional<AnimatedProperty> AnimatedPropertyFromName(std::string_view name);

struct AnimationCurveBinding {
    AnimatedProperty property;
    AnimationCurve curve;
};

// From `time` on, the object shows `sprite` (until the next key).
struct SpriteKey {
    float time;
    std::shared_ptr<const Sprite> sprite;
};

struct AnimationEventKey {
    float time;
    std::string name;
};

// The values one sample gives, per property; a property no curve drives is absent.
struct AnimationPose {
    std::array<float, kAnimatedPropertyCount> values{};
    std::bitset<kAnimatedPropertyCount> present;

    bool Has(AnimatedProperty property) const { return present.test(static_cast<std::size_t>(property)); }
    float Get(AnimatedProperty property) const { return values[static_cast<std::size_t>(property)]; }
    void Set(AnimatedProperty property, float value) {
        values[static_cast<std::size_t>(property)] = value;
        present.set(static_cast<std::size_t>(property));
    }
    // `from` towards `to` by weight (0: from, 1: to). A property only one side drives keeps that
    // side's value: there is nothing to blend it with.
    static AnimationPose Blend(const AnimationPose& from, const AnimationPose& to, float weight);
    // Properties `over` drives replace this pose's.
    void Overlay(const AnimationPose& over);
};

struct AnimationClip {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    std::vector<AnimationCurveBinding> curves;
    std::vector<SpriteKey> spriteFrames; // in time order
    std::vector<AnimationEventKey> events;

    // The curves' values at `time` seconds into a pass.
    AnimationPose Sample(float time) const;
    // The index of the last sprite key at or before `time`; nullopt before the first.
    std::optional<std::size_t> SpriteFrameAt(float time) const;
};

} // namespace engine

#pragma once
// Building tweens, and the process-wide queries. Every factory reads the start value now, hands
// the tween to the TweenManager and returns its handle; it plays over `duration` seconds with
// DefaultEase (OutQuad), first advancing in this frame's engine step. A transform tween targets
// the transform: it ends quietly when the transform's object is destroyed, and KillAll on the
// object or the transform ends it.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Object;
class Transform;

namespace Tweens {

// Any float, Vector2/3/4, Color or Quaternion (spherical) property.
template <Tweenable T>
Tween To(std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(const T&)>> setter, T endValue, float duration) {
    return Tween::Adopt(
        std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}
// The alpha of a colour property; the other channels are read back at every write and kept.
Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
              float duration);

Tween MoveTo(Transform& target, Vector3 endPosition, float duration);      // world position
Tween LocalMoveTo(Transform& target, Vector3 endPosition, float duration); // local position
Tween ScaleTo(Transform& target, Vector3 endScale, float duration);        // local scale
Tween ScaleTo(Transform& target, float endScale, float duration);          // uniform local scale
// Local rotation by Euler angles (interpolated per axis, so 0 -> 360 is a full turn), or by the
// shortest arc to a rotation.
Tween LocalRotateTo(Transform& target, Vector3 endEulerAngles, float duration);
Tween LocalRotateTo(Transform& target, const Quaternion& endRotation, float duration);

// Shakes the local position around where it is now and ends exactly there. strength: the largest
// offset per axis; vibrato: turns per second; randomness: degrees (0..180) each turn may stray
// from straight back across the start; fadeOut: offsets shrink to nothing toward the end. The
// path is drawn from engine::Random seeded per tween from Random::Shared(). Eases Linear.
Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

// Ends the live tweens and sequences whose target is `target` (for a scene object, also those of
// its components, such as its transform): where they are, or with complete, at their ends.
// Answers how many ended. Steps inside a sequence are the sequence's and are not matched.
int KillAll(const Object& target, bool complete = false);
// Live tweens and sequences, paused and hand-stepped ones included.
std::size_t Count();

} // namespace Tweens
} // namespace engine

/*
 * Builds tweens for transform properties, a colour's alpha and a position shake, and forwards the
 * process-wide queries to the TweenManager. The move, scale and rotate factories supply just a
 * getter and a setter; TransformTween wraps both around a Ref and sets the target. The end value's
 * type picks the interpolation, which is why the Euler and quaternion rotations behave
 * differently.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {

namespace {

// A transform property tween: the setter checks the handle, so a step of a sequence whose object
// is gone writes nothing, and the target ends a free-standing tween quietly.
template <class T, class Get, class Set>
Tween TransformTween(Transform& target, T endValue, float duration, Get get, Set set) {
    Ref<Transform> ref(target);
    // To calls this getter at once for the start value, so the property must already hold what the
    // tween starts from. T{} merely gives a later read something to return once the object is
    // gone.
    Tween tween = To<T>([ref, get]() -> T { return ref ? get(*ref) : T{}; },
                        [ref, set](const T& value) {
                            if (Transform* transform = ref.Get()) {
                                set(*transform, value);
                            }
                        },
                        endValue, duration);
    return tween.SetTarget(target);
}

} // namespace

Tween ToAlpha(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
              float duration) {
    // No target is set here, so KillAll on an object matches this tween only if the caller sets
    // one on the handle.
    return To<float>([getter] { return getter().a; },
                     [getter, setter](const float& alpha) {
                         Color color = getter();
                         color.a = alpha;
                         setter(color);
                     },
                     endAlpha, duration);
}

Tween MoveTo(Transform& target, Vector3 endPosition, float duration) {
    return TransformTween(
        target, endPosition, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& value) { t.SetPosition(value); });
}

Tween LocalMoveTo(Transform& target, Vector3 endPosition, float duration) {
    return TransformTween(
        target, endPosition, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& value) { t.SetLocalPosition(value); });
}

Tween ScaleTo(Transform& target, Vector3 endScale, float duration) {
    return TransformTween(
        target, endScale, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& value) { t.SetLocalScale(value); });
}

Tween ScaleTo(Transform& target, float endScale, float duration) {
    // Only the end is uniform: from (1, 2, 1) to 2, the scale at eased 0.5 is (1.5, 2, 1.5).
    return ScaleTo(target, Vector3(endScale, endScale, endScale), duration);
}

Tween LocalRotateTo(Transform& target, Vector3 endEulerAngles, float duration) {
    // Angles are interpolated as plain numbers: a start read as 350 with an end of 10 turns back
    // through 180 instead of 20 degrees forward.
    return TransformTween(
        target, endEulerAngles, duration, [](Transform& t) { return t.LocalEulerAngles(); },
        [](Transform& t, const Vector3& value) { t.SetLocalEulerAngles(value); });
}

Tween LocalRotateTo(Transform& target, const Quaternion& endRotation, float duration) {
    return TransformTween(
        target, endRotation, duration, [](Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const Quaternion& value) { t.SetLocalRotation(value); });
}

Tween ShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    // Each shake takes one draw from the shared generator, so building shakes in another order
    // changes their paths.
    const std::uint64_t seed = Random::Shared().Next();
    auto core =
        std::make_shared<detail::ShakeTween>(target, duration, strength, vibrato, randomness, fadeOut, seed);
    // Must come before Adopt, which takes over core; this target is what KillAll compares.
    core->SetTarget(target);
    return Tween::Adopt(std::move(core));
}

int KillAll(const Object& target, bool complete) {
    return TweenManager::Instance().KillAll(target, complete);
}

std::size_t Count() {
    return TweenManager::Instance().Count();
}

} // namespace engine::Tweens

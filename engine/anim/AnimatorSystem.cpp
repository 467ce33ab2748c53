#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
TestResetEntry resetEntry{"engine::AnimatorSystem", [] { AnimatorSystem::Instance().Reset(); }};
} // namespace

AnimatorSystem& AnimatorSystem::Instance() {
    static AnimatorSystem system;
    return system;
}

void AnimatorSystem::Add(Animator& animator) {
    EnsureAttached();
    std::erase_if(animators_, [](const Ref<Animator>& known) { return !known; });
    auto at = std::lower_bound(
        animators_.begin(), animators_.end(), animator.Serial(),
        [](const Ref<Animator>& known, std::uint64_t serial) { return known.Get()->Serial() < serial; });
    if (at != animators_.end() && at->Get() == &animator) {
        return;
    }
    animators_.insert(at, Ref<Animator>(animator));
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase_if(animators_, [&](const Ref<Animator>& known) { return known.Get() == &animator; });
}

void AnimatorSystem::EnsureAttached() {
    if (!attachedMarker_.expired() || !Engine::Exists()) {
        return;
    }
    // The marker lives inside the system's function, so it expires with the Engine that owns it;
    // animators left from an earlier Engine went with their scenes.
    animators_.clear();
    auto marker = std::make_shared<int>(0);
    attachedMarker_ = marker;
    attachment_ = Engine::Current().AddSystem(FramePhase::ScaledSystems, [this, marker] {
        (void)marker;
        Advance();
    });
}

void AnimatorSystem::Advance() {
    // A snapshot: event handlers may enable, disable or destroy animators.
    const std::vector<Ref<Animator>> snapshot = animators_;
    const float delta = Time::DeltaTime();
    for (const auto& known : snapshot) {
        Animator* animator = known.Get();
        if (animator && animator->IsActiveAndEnabled()) {
            animator->Advance(delta);
        }
    }
}

void AnimatorSystem::Reset() {
    attachment_.Dispose();
    attachedMarker_.reset();
    animators_.clear();
}

} // namespace engine

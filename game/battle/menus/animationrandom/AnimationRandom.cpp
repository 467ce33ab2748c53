/*
 * Reads which state the animator is playing on layer 0 and plays that same state from a random
 * point, leaving the animator untouched when there is no layer or state to work on.
 */
#include "game/battle/menus/animationrandom/AnimationRandom.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Orrin::Game::Quillon::Battle {

void AnimationRandom::OnStart() {
    engine::Animator* animator = animator_.Get();
    if (animator == nullptr) {
        engine::Log::Error(
            fmt::format("AnimationRandom on '{}': no animator to start at random", GetSceneObject().Name()));
        return;
    }
    // An animator without layers, or whose first layer plays nothing, has no phase to move.
    if (animator->LayerCount() == 0) {
        return;
    }
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.nameHash == 0) {
        return;
    }
    const float normalizedTime = engine::Random::Shared().Value();
    // Passing the current state's own hash keeps the animation and moves only its phase: a draw of
    // 0.25 starts it a quarter of the way through.
    animator->Play(state.nameHash, 0, normalizedTime);
}

} // namespace Orrin::Game::Quillon::Battle

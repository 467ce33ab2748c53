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
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.nameHash == 0) {
        return; // the layer plays nothing: there is no phase to move
    }
    const float normalizedTime = engine::Random::Shared().Value();
    animator->Play(state.nameHash, 0, normalizedTime);
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Puts copies of one looping animation out of step: once, before its object's first frame, it
// restarts the state its animator plays on layer 0 at a random normalised time in [0, 1], drawn
// from the engine's shared random source. Nothing afterwards: re-enabling the object draws no new
// start (the animator itself restarts its default state from 0 on activation). Holds the animator
// by a weak handle; it belongs to the object's tree.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace Orrin::Game::Quillon::Battle {

class AnimationRandom final : public engine::Component {
public:
    engine::Animator* GetAnimator() const { return animator_.Get(); }
    // The template's field; a missing animator is logged at the start and nothing is played.
    void SetAnimator(engine::Animator* animator) { animator_ = animator; }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace Orrin::Game::Quillon::Battle

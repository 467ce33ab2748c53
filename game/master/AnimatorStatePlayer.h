#pragma once
// Drives an Animator by the values of an enumeration instead of by state names: each value stands
// for the controller state named like it. The enumeration brings its names table, a function
// `EnumEntries(TState)` found by argument-dependent lookup that lists every value with its name in
// declaration order (see AnimatorStateEntry). One player per animator, owned by whoever made it;
// it holds the animator weakly and does nothing once the animator is gone. Main thread only.
#include <map>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"

namespace Orrin::Game {

template <class TState> struct AnimatorStateEntry {
    TState value;
    std::string_view name;
};

template <class TState>
concept AnimatorStateEnum = std::is_enum_v<TState> && requires(TState state) {
    { *std::ranges::begin(EnumEntries(state)) } -> std::convertible_to<AnimatorStateEntry<TState>>;
};

template <AnimatorStateEnum TState> class AnimatorStatePlayer {
public:
    // Builds the value-to-name map once; a value listed twice keeps its first name.
    explicit AnimatorStatePlayer(engine::Animator& animator) : animator_(animator) {
        for (const AnimatorStateEntry<TState>& entry : EnumEntries(TState{})) {
            stateNames_.emplace(entry.value, std::string(entry.name));
        }
    }

    // Plays the state named like `state` on `layer` from `normalizedTime` and remembers `state`.
    // A number that is no value of TState changes nothing and reaches no animator. A name the
    // controller lacks is the animator's to report. Neither call waits for the animation.
    void Play(TState state, int layer = 0, float normalizedTime = 0.0f) {
        engine::Animator* animator = animator_.Get();
        const std::string* name = Find(state);
        if (animator == nullptr || name == nullptr) {
            return;
        }
        animator->Play(*name, layer, normalizedTime);
        currentState_ = state;
    }
    // Like Play, blending over `duration`, a fraction of the new state's length.
    void CrossFade(TState state, float duration, int layer = 0, float normalizedTime = 0.0f) {
        engine::Animator* animator = animator_.Get();
        const std::string* name = Find(state);
        if (animator == nullptr || name == nullptr) {
            return;
        }
        animator->CrossFade(*name, duration, layer, normalizedTime);
        currentState_ = state;
    }

    // What the animator plays on layer 0 now, which may differ from what was last requested.
    bool IsInState(TState state) const {
        engine::Animator* animator = animator_.Get();
        const std::string* name = Find(state);
        return animator != nullptr && name != nullptr &&
               animator->GetCurrentAnimatorStateInfo(0).IsName(*name);
    }
    // The last state Play or CrossFade started; TState's zero value before any.
    TState GetCurrentState() const { return currentState_; }
    // Whole passes plus the fraction of the current one, of the state playing on layer 0.
    float GetNormalizedTime() const {
        engine::Animator* animator = animator_.Get();
        return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 0.0f;
    }

private:
    const std::string* Find(TState state) const {
        auto found = stateNames_.find(state);
        return found != stateNames_.end() ? &found->second : nullptr;
    }

    engine::Ref<engine::Animator> animator_;
    std::map<TState, std::string> stateNames_;
    TState currentState_{};
};

} // namespace Orrin::Game

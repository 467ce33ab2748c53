#pragma once
// A component that plays the states of an AnimatorController on its object: each layer plays one
// state (or cross-fades between two), advanced once a frame on scaled time times Speed() by the
// AnimatorSystem while the component is enabled on an active object. Each advance writes the
// curves' values to the object's Transform (local position, scale, Euler z) and IColorTarget, the
// sprite track to its ISpriteTarget, and then delivers the events passed to every component on the
// object (Lifecycle::AnimationEvent). Layers are applied in order: a later layer's curves replace
// an earlier layer's for the properties both drive. The component owns its copy of the controller.
//
// Playback rules:
// - Activation (OnEnable) restarts every layer's default state from 0, like a fresh start; so
//   does SetController. A Play made while the component is inactive is replaced by that restart.
// - Play starts the state at normalizedTime (0: the start), even when it is already playing.
// - Time counts whole passes: normalized time 2.5 is half way through the third pass of a looping
//   state. A non-looping state holds its last sample and its normalized time keeps growing past 1.
// - Events fire once per pass when the playhead reaches their time: an event at 0 fires when a
//   pass begins (the first one at the first advance that moves the playhead after Play), one at
//   the duration when the pass ends; on a loop both fire at each wrap, the ending pass's first.
//   A single advance that covers several passes fires each pass's events in order. While a speed
//   of 0 holds the playhead nothing fires. During a cross-fade both states' events fire.
// - An event handler may Play, disable or destroy: the events still pending for a layer it
//   restarted (or for the whole animator, once disabled) are dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::uint32_t nameHash = 0;
    float normalizedTime = 0.0f; // whole passes plus the fraction of the current one
    float length = 0.0f;         // seconds of one pass
    bool loop = false;
    float speed = 1.0f; // the state's own speed

    bool IsName(std::string_view name) const;
};

class Animator : public Component {
public:
    // 32-bit FNV-1a over the name's bytes (offset basis 2166136261, prime 16777619): stable across
    // runs and platforms, so hashes may be stored in data.
    static std::uint32_t StringToHash(std::string_view name);

    const AnimatorController& Controller() const { return controller_; }
    void SetController(AnimatorController controller);

    // Times the scaled frame delta, for every layer; 0 freezes the animator, below 0 counts as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    // `layer` -1 means the first layer (0). A state or layer that does not exist logs one error line
    // naming it and changes nothing.
    bool HasState(int layer, std::uint32_t nameHash) const;
    bool HasState(int layer, std::string_view stateName) const;
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    void Play(std::uint32_t nameHash, int layer = 0, float normalizedTime = 0.0f);
    // Starts the state at normalizedTime and blends from what the layer showed to it, linearly over
    // `normalizedDuration` times the new state's length (CrossFadeInFixedTime: seconds of scaled
    // time times Speed()). The state being left keeps playing until the fade ends. A fade begun
    // during a fade starts from the state being faded to; a duration of 0 is a Play.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = 0,
                   float normalizedTime = 0.0f);
    void CrossFade(std::uint32_t nameHash, float normalizedDuration, int layer = 0,
                   float normalizedTime = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = 0,
                              float normalizedTime = 0.0f);

    int LayerCount() const { return static_cast<int>(controller_.layers.size()); }
    // The state the layer plays (during a cross-fade, the one faded to). Empty info (hash 0) for a
    // layer that plays nothing; an unknown layer logs one error line and answers empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Playhead {
        const AnimatorState* state = nullptr;
        float time = 0.0f;        // seconds into the state, whole passes included
        bool startPending = true; // events at the start time not yet delivered
    };
    struct LayerPlayback {
        Playhead current;
        std::optional<Playhead> previous; // the state being faded out
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        std::uint64_t generation = 0; // bumped whenever the layer is restarted
        const AnimationClip* spriteClip = nullptr;
        std::optional<std::size_t> spriteFrame; // the sprite key last shown
    };
    struct PendingEvent {
        std::size_t layer;
        std::uint64_t generation;
        std::string name;
    };

    // One frame: `deltaTime` is the scaled delta (Speed() applies here).
    void Advance(float deltaTime);
    void Restart();
    int ResolveLayer(int layer) const;
    const AnimatorState* ResolveState(int layer, std::uint32_t nameHash, std::string_view shownName) const;
    void Start(std::size_t layer, const AnimatorState& state, float normalizedTime, float fadeSeconds);
    static float SampleTime(const Playhead& head);
    void AdvancePlayhead(Playhead& head, float step, std::size_t layer, std::vector<PendingEvent>& fired);
    void ApplyPose(const AnimationPose& pose);
    void ApplySprite(LayerPlayback& playback);
    void Deliver(const std::vector<PendingEvent>& events);

    AnimatorController controller_;
    std::vector<LayerPlayback> layers_;
    float speed_ = 1.0f;
    std::uint64_t restartGeneration_ = 0; // bumped by Restart and OnDisable
};

} // namespace engine

/*
 * Plays the controller's states on one object, with a current playhead per layer and a second one
 * for the state being left during a cross-fade. Play and the CrossFade calls resolve a layer and
 * state and hand them to Start, which only sets up playheads. Advance then moves them, builds one
 * pose from the layers, writes it to the object and delivers the passed events last. Playheads
 * point into the controller's states, so replacing the controller must be followed by Restart.
 * Generation counters, per layer and for the whole animator, let a delivery notice that a handler
 * changed the playback.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/AnimationTargets.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == nameHash;
}

std::uint32_t Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Without the cast, a char above 127 would sign-extend where char is signed, and hashes
        // would differ between platforms.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

void Animator::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    // The old playheads point into the states just replaced, so they are rebuilt before anything
    // can use them.
    Restart();
}

void Animator::SetSpeed(float speed) {
    // Negative speeds become 0: playback can pause but not run backwards.
    speed_ = std::max(speed, 0.0f);
}

void Animator::OnEnable() {
    Restart();
    AnimatorSystem::Instance().Add(*this);
}

void Animator::OnDisable() {
    AnimatorSystem::Instance().Remove(*this);
    // A delivery in progress compares this count and stops, even if a handler disables and
    // re-enables the animator at once.
    ++restartGeneration_;
}

void Animator::Restart() {
    ++restartGeneration_;
    std::vector<LayerPlayback> fresh(controller_.layers.size());
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        fresh[i].generation = i < layers_.size() ? layers_[i].generation + 1 : 0;
        fresh[i].current.state = controller_.layers[i].DefaultState();
    }
    layers_ = std::move(fresh);
}

int Animator::ResolveLayer(int layer) const {
    // -1 means layer 0. Other values out of range give -1 back, which callers must check before
    // casting to an index.
    const int resolved = layer == -1 ? 0 : layer;
    if (resolved < 0 || resolved >= LayerCount()) {
        Log::Error(fmt::format("Animator: no layer {} (the controller has {})", layer, LayerCount()), this);
        return -1;
    }
    return resolved;
}

const AnimatorState* Animator::ResolveState(int layer, std::uint32_t nameHash,
                                            std::string_view shownName) const {
    const int resolved = ResolveLayer(layer);
    if (resolved < 0) {
        return nullptr;
    }
    const AnimatorState* state = controller_.layers[static_cast<std::size_t>(resolved)].FindState(nameHash);
    if (!state) {
        Log::Error(fmt::format("Animator: no state '{}' on layer {}", shownName, resolved), this);
    }
    return state;
}

// Asks without logging, unlike ResolveState, so code can probe for a state.
bool Animator::HasState(int layer, std::uint32_t nameHash) const {
    const int resolved = layer == -1 ? 0 : layer;
    return resolved >= 0 && resolved < LayerCount() &&
           controller_.layers[static_cast<std::size_t>(resolved)].FindState(nameHash) != nullptr;
}

bool Animator::HasState(int layer, std::string_view stateName) const {
    return HasState(layer, StringToHash(stateName));
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (const AnimatorState* state = ResolveState(layer, StringToHash(stateName), stateName)) {
        // The state was found, so ResolveLayer cannot fail here; it runs again to turn -1 into 0
        // before the cast.
        Start(static_cast<std::size_t>(ResolveLayer(layer)), *state, normalizedTime, 0.0f);
    }
}

void Animator::Play(std::uint32_t nameHash, int layer, float normalizedTime) {
    if (const AnimatorState* state = ResolveState(layer, nameHash, fmt::format("#{}", nameHash))) {
        Start(static_cast<std::size_t>(ResolveLayer(layer)), *state, normalizedTime, 0.0f);
    }
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTime) {
    if (const AnimatorState* state = ResolveState(layer, StringToHash(stateName), stateName)) {
        // The fade length is a share of the target clip, not of the one being left: 0.25 into a 2
        // s clip fades for 0.5 s.
        Start(static_cast<std::size_t>(ResolveLayer(layer)), *state, normalizedTime,
              normalizedDuration * state->clip.duration);
    }
}

void Animator::CrossFade(std::uint32_t nameHash, float normalizedDuration, int layer, float normalizedTime) {
    if (const AnimatorState* state = ResolveState(layer, nameHash, fmt::format("#{}", nameHash))) {
        Start(static_cast<std::size_t>(ResolveLayer(layer)), *state, normalizedTime,
              normalizedDuration * state->clip.duration);
    }
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float normalizedTime) {
    if (const AnimatorState* state = ResolveState(layer, StringToHash(stateName), stateName)) {
        Start(static_cast<std::size_t>(ResolveLayer(layer)), *state, normalizedTime, seconds);
    }
}

void Animator::Start(std::size_t layer, const AnimatorState& state, float normalizedTime, float fadeSeconds) {
    LayerPlayback& playback = layers_[layer];
    // Events collected before this call carry the old number, and Deliver drops them.
    ++playback.generation;
    if (fadeSeconds > 0.0f && playback.current.state) {
        // A fade started during another keeps just the state that was current; the one already
        // fading out is dropped at once.
        playback.previous = playback.current;
        playback.fadeElapsed = 0.0f;
        playback.fadeDuration = fadeSeconds;
    } else {
        playback.previous.reset();
    }
    // The start time is a share of the clip: 0.5 of a 2 s clip starts at 1 s. With its start still
    // pending, an event exactly at 1 s fires on the first move, while earlier ones are skipped.
    playback.current = Playhead{&state, std::max(normalizedTime, 0.0f) * state.clip.duration, true};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const int resolved = ResolveLayer(layer);
    if (resolved < 0) {
        return {};
    }
    const Playhead& head = layers_[static_cast<std::size_t>(resolved)].current;
    if (!head.state) {
        return {};
    }
    const AnimationClip& clip = head.state->clip;
    AnimatorStateInfo info;
    info.nameHash = StringToHash(head.state->name);
    info.length = clip.duration;
    info.loop = clip.loop;
    info.speed = head.state->speed;
    if (clip.duration > 0.0f) {
        // Neither wrapped nor capped: 2.5 s into a 1 s clip gives 2.5, whether it loops or not.
        info.normalizedTime = head.time / clip.duration;
    } else {
        info.normalizedTime = head.startPending ? 0.0f : 1.0f;
    }
    return info;
}

bool Animator::IsInTransition(int layer) const {
    const int resolved = layer == -1 ? 0 : layer;
    return resolved >= 0 && resolved < LayerCount() && layers_[static_cast<std::size_t>(resolved)].previous;
}

float Animator::SampleTime(const Playhead& head) {
    const AnimationClip& clip = head.state->clip;
    if (clip.duration <= 0.0f) {
        return 0.0f;
    }
    if (!clip.loop) {
        return std::min(head.time, clip.duration);
    }
    const float passes = Mathf::Floor(head.time / clip.duration);
    // 2.5 s into a 1 s looping clip samples at 0.5, and exactly 1 s samples at 0. The clamp
    // absorbs float rounding in the subtraction.
    return std::clamp(head.time - passes * clip.duration, 0.0f, clip.duration);
}

void Animator::AdvancePlayhead(Playhead& head, float step, std::size_t layer,
                               std::vector<PendingEvent>& fired) {
    // A playhead that does not move keeps its start events for the advance that moves it.
    if (!(step > 0.0f)) {
        return;
    }
    const AnimationClip& clip = head.state->clip;
    const float from = head.time;
    const float to = from + step;
    head.time = to;
    const bool startPending = head.startPending;
    head.startPending = false;
    if (clip.events.empty()) {
        return;
    }
    const std::uint64_t generation = layers_[layer].generation;
    // Collects one pass's events in (lo, hi], or [lo, hi] when the pass begins at lo, in time order.
    auto collect = [&](float lo, float hi, bool includeLo) {
        std::vector<const AnimationEventKey*> due;
        for (const auto& event : clip.events) {
            if ((event.time > lo || (includeLo && event.time == lo)) && event.time <= hi) {
                due.push_back(&event);
            }
        }
        // The clip's events need not be in time order; the stable sort keeps the listed order for
        // equal times.
        std::stable_sort(due.begin(), due.end(), [](const AnimationEventKey* a, const AnimationEventKey* b) {
            return a->time < b->time;
        });
        for (const auto* event : due) {
            fired.push_back({layer, generation, event->name});
        }
    };
    // A clip without length fires its events at time 0 once, on the first move. Returning here
    // also keeps the code below from dividing by 0.
    if (clip.duration <= 0.0f) {
        if (startPending) {
            collect(0.0f, 0.0f, true);
        }
        return;
    }
    if (!clip.loop) {
        // Once the playhead has reached the end, hi is no longer above lo, so nothing fires twice.
        collect(from, std::min(to, clip.duration), startPending);
        return;
    }
    // Each pass is cut at the same float values in whichever frame reaches them, so a boundary
    // shared by two frames is counted in exactly one of them.
    const float firstPass = Mathf::Floor(from / clip.duration);
    const float lastPass = Mathf::Floor(to / clip.duration);
    for (float pass = firstPass; pass <= lastPass; pass += 1.0f) {
        const float base = pass * clip.duration;
        const bool first = pass == firstPass;
        // Going from 0.9 to 1.1 in a 1 s clip, pass 0 collects (0.9, 1] and pass 1 collects [0,
        // 0.1]. A longer step also runs through the whole passes between, so their events still
        // fire.
        const float lo = first ? from - base : 0.0f;
        const float hi = pass == lastPass ? to - base : clip.duration;
        // A step ending exactly on a boundary fires the new pass's events at 0 right away; the
        // next advance then starts at lo = 0 without them.
        collect(lo, hi, first ? startPending : true);
    }
}

void Animator::Advance(float deltaTime) {
    if (layers_.empty()) {
        return;
    }
    const float step = deltaTime * speed_;
    std::vector<PendingEvent> fired;
    AnimationPose pose;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerPlayback& playback = layers_[i];
        if (!playback.current.state) {
            continue;
        }
        // A state's own speed scales only its playhead. The fade below counts the animator's step,
        // so a slow or stopped state does not stretch it.
        AdvancePlayhead(playback.current, step * std::max(playback.current.state->speed, 0.0f), i, fired);
        // Sampling goes on when the step is 0, so a paused animator still writes its pose over
        // changes made elsewhere.
        AnimationPose layerPose = playback.current.state->clip.Sample(SampleTime(playback.current));
        if (playback.previous) {
            AdvancePlayhead(*playback.previous, step * std::max(playback.previous->state->speed, 0.0f), i,
                            fired);
            playback.fadeElapsed += step;
            if (playback.fadeElapsed >= playback.fadeDuration) {
                playback.previous.reset();
            } else {
                // 0.125 s into a 0.5 s fade gives 0.25: three quarters old state, one quarter new.
                const float weight = playback.fadeElapsed / playback.fadeDuration;
                const AnimationPose from =
                    playback.previous->state->clip.Sample(SampleTime(*playback.previous));
                layerPose = AnimationPose::Blend(from, layerPose, weight);
            }
        }
        pose.Overlay(layerPose);
    }
    ApplyPose(pose);
    for (auto& playback : layers_) {
        ApplySprite(playback);
    }
    // Delivered last because a handler may call Play or replace the controller, which would change
    // layers_ under the loops above. Handlers also find this frame's pose already applied.
    Deliver(fired);
}

void Animator::ApplyPose(const AnimationPose& pose) {
    if (pose.present.none()) {
        return;
    }
    Transform& transform = GetTransform();
    using P = AnimatedProperty;
    if (pose.Has(P::PositionX) || pose.Has(P::PositionY) || pose.Has(P::PositionZ)) {
        // Starts from the current vector, so axes without a curve keep their value.
        Vector3 position = transform.LocalPosition();
        position.x = pose.Has(P::PositionX) ? pose.Get(P::PositionX) : position.x;
        position.y = pose.Has(P::PositionY) ? pose.Get(P::PositionY) : position.y;
        position.z = pose.Has(P::PositionZ) ? pose.Get(P::PositionZ) : position.z;
        transform.SetLocalPosition(position);
    }
    if (pose.Has(P::ScaleX) || pose.Has(P::ScaleY) || pose.Has(P::ScaleZ)) {
        Vector3 scale = transform.LocalScale();
        scale.x = pose.Has(P::ScaleX) ? pose.Get(P::ScaleX) : scale.x;
        scale.y = pose.Has(P::ScaleY) ? pose.Get(P::ScaleY) : scale.y;
        scale.z = pose.Has(P::ScaleZ) ? pose.Get(P::ScaleZ) : scale.z;
        transform.SetLocalScale(scale);
    }
    if (pose.Has(P::RotationZ)) {
        Vector3 angles = transform.LocalEulerAngles();
        angles.z = pose.Get(P::RotationZ);
        transform.SetLocalEulerAngles(angles);
    }
    if (pose.Has(P::ColorR) || pose.Has(P::ColorG) || pose.Has(P::ColorB) || pose.Has(P::ColorA)) {
        if (auto* target = GetComponent<IColorTarget>()) {
            Color color = target->GetColor();
            color.r = pose.Has(P::ColorR) ? pose.Get(P::ColorR) : color.r;
            color.g = pose.Has(P::ColorG) ? pose.Get(P::ColorG) : color.g;
            color.b = pose.Has(P::ColorB) ? pose.Get(P::ColorB) : color.b;
            color.a = pose.Has(P::ColorA) ? pose.Get(P::ColorA) : color.a;
            target->SetColor(color);
        }
    }
}

void Animator::ApplySprite(LayerPlayback& playback) {
    // Sprites do not blend: during a fade the state faded to shows its frames once it has any.
    const Playhead* head = &playback.current;
    if (head->state && head->state->clip.spriteFrames.empty() && playback.previous) {
        head = &*playback.previous;
    }
    if (!head->state || head->state->clip.spriteFrames.empty()) {
        return;
    }
    const AnimationClip& clip = head->state->clip;
    const std::optional<std::size_t> frame = clip.SpriteFrameAt(SampleTime(*head));
    // Only a change is sent, so a sprite set by other code stays until the track moves on.
    if (!frame || (&clip == playback.spriteClip && frame == playback.spriteFrame)) {
        return;
    }
    if (auto* target = GetComponent<ISpriteTarget>()) {
        target->SetSprite(clip.spriteFrames[*frame].sprite);
        // Remembered only once a target took the sprite, so a target added later still gets the
        // current frame.
        playback.spriteClip = &clip;
        playback.spriteFrame = frame;
    }
}

void Animator::Deliver(const std::vector<PendingEvent>& events) {
    if (events.empty()) {
        return;
    }
    const std::uint64_t restartGeneration = restartGeneration_;
    for (const auto& event : events) {
        // Checked between events, not between receivers: a restart or disable cancels the events
        // still to come, but the current one still reaches the remaining live components.
        if (restartGeneration_ != restartGeneration || !IsActiveAndEnabled()) {
            return;
        }
        // A handler that starts another state on this layer cancels the layer's remaining events;
        // those of other layers go on.
        if (event.layer >= layers_.size() || layers_[event.layer].generation != event.generation) {
            continue;
        }
        // A snapshot: a handler may add or destroy components.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : GetSceneObject().Components()) {
            receivers.emplace_back(*component);
        }
        for (auto& receiver : receivers) {
            if (Component* live = receiver.Get()) {
                Lifecycle::AnimationEvent(*live, event.name);
            }
        }
    }
}

} // namespace engine

#pragma once
// What Tween and Sequence handles share: the settings chained while building (each returns the
// handle) and the playback controls. A handle is a cheap shared reference; copies control the
// same tween, and the tween lives on in the TweenManager when every handle is gone. A
// default-constructed handle is empty: its queries answer false and its controls do nothing.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class Self> class TweenHandle {
public:
    // Set these while building, before the first advance.
    Self& SetDelay(float seconds) {
        Core().delay = seconds;
        return Me();
    }
    // count passes in all (1: play once; -1: forever).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        Core().loops = count;
        Core().loopType = type;
        return Me();
    }
    // ignoreTimeScale makes a Scaled tween Unscaled, and a Manual one advance by the unscaled
    // delta that ManualUpdate is given.
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
        Core().updateType = type;
        Core().ignoreTimeScale = ignoreTimeScale;
        return Me();
    }
    // Killed quietly, where it is, once the owner is destroyed (nothing is written afterwards).
    Self& SetLink(SceneObject& owner) {
        Core().SetLink(owner);
        return Me();
    }
    Self& SetLink(Component& owner) {
        Core().SetLink(owner);
        return Me();
    }
    // What Tweens::KillAll(target) matches; a destroyed target also ends the tween quietly.
    Self& SetTarget(Object& target) {
        Core().SetTarget(target);
        return Me();
    }
    // OnComplete fires once, at the natural end or at Complete(); OnUpdate after every write. A
    // callback may set its own slot again while it runs: it runs on to its end, the new one next time.
    Self& OnComplete(std::function<void()> callback) {
        Core().onComplete = std::move(callback);
        return Me();
    }
    Self& OnUpdate(std::function<void()> callback) {
        Core().onUpdate = std::move(callback);
        return Me();
    }

    // Advances a Manual tween (by deltaTime, or by unscaledDeltaTime when built to ignore the time
    // scale); logs an error for a tween the engine steps. Callbacks run inside.
    void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
        if (auto core = core_) {
            core->ManualUpdate(deltaTime, unscaledDeltaTime);
        }
    }
    // Jumps to the end and fires OnComplete.
    void Complete() {
        if (auto core = core_) {
            core->Complete();
        }
    }
    // Ends the tween: where it is, or with complete, at its end (as Complete()).
    void Kill(bool complete = false) {
        if (auto core = core_) {
            if (complete) {
                core->Complete();
            }
            core->Kill();
        }
    }
    void Pause() {
        if (core_) {
            core_->SetPaused(true);
        }
    }
    void Play() {
        if (core_) {
            core_->SetPaused(false);
        }
    }

    // Active: not yet complete nor killed. Complete: reached its end (by play or Complete()).
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsComplete() const { return core_ && core_->GetState() == detail::TweenCore::State::Complete; }
    bool IsPlaying() const { return IsActive() && !core_->IsPaused(); }
    explicit operator bool() const { return core_ != nullptr; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    detail::TweenCore& Core() const {
        ENGINE_ASSERT(core_ != nullptr, "a setting on an empty tween handle");
        return *core_;
    }
    Self& Me() { return static_cast<Self&>(*this); }

    std::shared_ptr<detail::TweenCore> core_;
};

} // namespace engine

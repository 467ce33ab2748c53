#pragma once
// The shared state behind Tween and Sequence handles: settings, the playback clock (delay, passes,
// leftover time handed from one pass to the next) and the end of life (complete or killed).
// Owned through std::shared_ptr by the TweenManager and by the handles (a sequence owns the tweens
// placed in it). PropertyTween is the kind that writes one value; a sequence drives it by time.
// Internal to the tween library: use Tween, Sequence and Tweens.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/UpdateType.h"

namespace engine::detail {

class TweenCore {
public:
    enum class State { Active, Complete, Killed };

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    float delay = 0.0f;
    int loops = 1; // passes in all; -1 forever
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Scaled;
    bool ignoreTimeScale = false; // a Manual tween then advances by the unscaled delta it is given
    bool nested = false;          // placed in a sequence, which drives it
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The link ends the tween quietly when destroyed; the target is what Tweens::KillAll matches
    // and ends the tween quietly too (nothing is written to a destroyed object).
    void SetLink(Object& owner);
    void SetTarget(Object& target);
    Object* Target() const { return target_.Get(); }

    State GetState() const { return state_; }
    bool IsActive() const { return state_ == State::Active; }
    bool IsPaused() const { return paused_; }
    bool HasStarted() const { return started_; }
    void SetPaused(bool paused) { paused_ = paused; }

    // Moves the playhead by dt (delay first, then passes; leftover time goes to the next pass) and
    // writes the result. Callbacks run inside; any of them may kill or complete this tween.
    void Advance(float dt);
    void ManualUpdate(float deltaTime, float unscaledDeltaTime);
    // Jumps to the end state of the last pass (the current one when looping forever) and fires
    // OnComplete; callbacks inserted in a sequence that were not reached do not fire.
    void Complete();
    // Ends the tween where it is: nothing more is written, OnComplete does not fire.
    void Kill() {
        if (state_ == State::Active) {
            state_ = State::Killed;
        }
    }

protected:
    virtual float CycleDuration() const = 0;
    // Writes the state at `position` (0..CycleDuration) of pass `cycle`.
    virtual void PlayCycle(float position, int cycle) = 0;
    // Called before the first write of each pass after the first.
    virtual void OnCycleStart(int cycle) { (void)cycle; }
    // Writes the end state of pass `cycle` without running inner callbacks.
    virtual void JumpToEnd(int cycle) { PlayCycle(CycleDuration(), cycle); }

    bool IsBackward(int cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    int LastCycle() const;
    bool LinkLost() const;
    // Runs a user callback as an exception boundary: an escaping exception is logged, play goes on.
    // It runs a copy, so the callback may replace or clear its own slot meanwhile.
    void Invoke(const std::function<void()>& callback) const;

private:
    void Finish();

    State state_ = State::Active;
    bool paused_ = false;
    bool started_ = false;
    float delayElapsed_ = 0.0f;
    float position_ = 0.0f;
    int cycle_ = 0;
    bool hasLink_ = false;
    bool hasTarget_ = false;
    Ref<Object> link_;
    Ref<Object> target_;
};

// A tween of one value over `duration` seconds per pass, through an ease.
class PropertyTween : public TweenCore {
public:
    Ease ease = DefaultEase;
    float duration = 0.0f;

    // Inside a sequence: the whole run (delay and every pass) and the state at `localTime` of it.
    // The start value is read again when the run begins, so consecutive steps on one property chain.
    float FullDuration() const;
    void Seek(float localTime);
    void NotifyNestedComplete() const { Invoke(onComplete); }
    // Placed in a sequence: its start value is read when its step begins.
    void PrepareForSequence() { begun_ = false; }

protected:
    // Reads the start value from the property.
    virtual void Capture() = 0;
    // Writes the value at eased progress `eased` of pass `cycle`.
    virtual void Write(float eased, int cycle) = 0;

    float CycleDuration() const override { return duration; }
    void PlayCycle(float position, int cycle) override;
    int Increments(int cycle) const { return loopType == LoopType::Incremental ? cycle : 0; }

private:
    bool begun_ = true;
};

} // namespace engine::detail

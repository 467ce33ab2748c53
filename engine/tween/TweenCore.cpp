#include "engine/tween/TweenCore.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

void TweenCore::SetLink(Object& owner) {
    link_ = Ref<Object>(owner);
    hasLink_ = true;
}

void TweenCore::SetTarget(Object& target) {
    target_ = Ref<Object>(target);
    hasTarget_ = true;
}

int TweenCore::LastCycle() const {
    // Looping forever has no last pass: completing ends the current one.
    return loops < 0 ? cycle_ : Mathf::Max(loops, 1) - 1;
}

bool TweenCore::LinkLost() const {
    return (hasLink_ && !link_) || (hasTarget_ && !target_);
}

void TweenCore::Invoke(const std::function<void()>& callback) const {
    if (!callback) {
        return;
    }
    // A callback may replace itself (OnComplete set again from inside OnComplete), which frees the
    // stored closure while it runs: run a copy.
    const std::function<void()> running = callback;
    try {
        running();
    } catch (...) {
        Log::Exception(std::current_exception(), "tween callback", target_.Get());
    }
}

void TweenCore::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    if (nested) {
        Log::Error("ManualUpdate on a tween placed in a sequence: step the sequence instead");
        return;
    }
    if (updateType != UpdateType::Manual) {
        Log::Error("ManualUpdate on a tween the engine steps: build it with SetUpdate(UpdateType::Manual)");
        return;
    }
    Advance(ignoreTimeScale ? unscaledDeltaTime : deltaTime);
}

void TweenCore::Advance(float dt) {
    if (state_ != State::Active || paused_) {
        return;
    }
    if (LinkLost()) {
        Kill();
        return;
    }
    started_ = true;
    float time = dt;
    if (delayElapsed_ < delay) {
        delayElapsed_ += time;
        if (delayElapsed_ < delay) {
            return;
        }
        time = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    const float length = CycleDuration();
    if (!(length > 0.0f)) {
        // No time passes in a zero-length pass, so every pass would end at once: go straight to
        // the end state of the last one.
        const int last = LastCycle();
        if (last != cycle_) {
            cycle_ = last;
            OnCycleStart(cycle_);
        }
        PlayCycle(length, cycle_);
        if (state_ == State::Active) {
            Invoke(onUpdate);
            if (state_ == State::Active) {
                Finish();
            }
        }
        return;
    }
    for (;;) {
        const float to = position_ + time;
        if (to < length) {
            position_ = to;
            PlayCycle(to, cycle_);
            if (state_ == State::Active) {
                Invoke(onUpdate);
            }
            return;
        }
        position_ = length;
        PlayCycle(length, cycle_);
        if (state_ != State::Active) {
            return;
        }
        if (loops >= 0 && cycle_ >= LastCycle()) {
            Invoke(onUpdate);
            if (state_ == State::Active) {
                Finish();
            }
            return;
        }
        // The time past the end of this pass belongs to the next one.
        time = to - length;
        ++cycle_;
        position_ = 0.0f;
        OnCycleStart(cycle_);
    }
}

void TweenCore::Complete() {
    if (state_ != State::Active) {
        return;
    }
    if (LinkLost()) {
        Kill();
        return;
    }
    const int last = LastCycle();
    if (last != cycle_) {
        cycle_ = last;
        OnCycleStart(cycle_);
    }
    position_ = CycleDuration();
    JumpToEnd(cycle_);
    if (state_ == State::Active) {
        Finish();
    }
}

void TweenCore::Finish() {
    state_ = State::Complete;
    Invoke(onComplete);
}

float PropertyTween::FullDuration() const {
    // A sequence refuses endless loops, so loops is a count here.
    return delay + duration * static_cast<float>(Mathf::Max(loops, 1));
}

void PropertyTween::Seek(float localTime) {
    if (GetState() == State::Killed || LinkLost()) {
        return;
    }
    if (localTime < delay) {
        // Before its delay: only a step being rewound (a backward or restarted pass) shows its start.
        if (begun_) {
            PlayCycle(0.0f, 0);
            Invoke(onUpdate);
        }
        return;
    }
    if (!begun_) {
        begun_ = true;
        Capture();
    }
    const float t = localTime - delay;
    const int passes = Mathf::Max(loops, 1);
    int cycle = passes - 1;
    float position = duration;
    if (duration > 0.0f && t < duration * static_cast<float>(passes)) {
        cycle = Mathf::Min(static_cast<int>(t / duration), passes - 1);
        position = Mathf::Max(t - duration * static_cast<float>(cycle), 0.0f);
    }
    PlayCycle(position, cycle);
    Invoke(onUpdate);
}

void PropertyTween::PlayCycle(float position, int cycle) {
    float progress = 1.0f;
    if (duration > 0.0f) {
        progress = (IsBackward(cycle) ? duration - position : position) / duration;
    } else if (IsBackward(cycle)) {
        progress = 0.0f;
    }
    Write(EaseValue(ease, progress), cycle);
}

} // namespace engine::detail

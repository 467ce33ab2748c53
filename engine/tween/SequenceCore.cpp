/*
 * Builds a sorted list of steps until the sequence starts, then replays it from a playhead.
 * Placing a step moves two cursors: duration_, where the next Append goes, and lastStart_, where a
 * Join goes. During play the base clock calls PlayCycle with the position in the pass, and
 * OnCycleStart resets the steps before each later pass. The phase and fired marks keep a step from
 * completing, or a callback from firing, twice in one pass.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine::detail {

// Editing closes at the first unpaused advance, even one that only uses up part of the delay.
bool SequenceCore::CanEdit() const {
    if (HasStarted() || !IsActive()) {
        Log::Error("Sequence: steps can only be added before the sequence first advances");
        return false;
    }
    return true;
}

bool SequenceCore::Place(float start, const std::shared_ptr<PropertyTween>& tween) {
    if (!CanEdit()) {
        return false;
    }
    if (!tween || tween->nested || tween->HasStarted() || !tween->IsActive()) {
        Log::Error("Sequence: a tween joins a sequence before it plays, and only one sequence");
        return false;
    }
    if (tween->loops < 0) {
        Log::Error("Sequence: a tween looping forever would never end its step; it plays once");
        tween->loops = 1;
    }
    tween->nested = true;
    // The first Seek past the tween's delay will read its start value; later passes reuse that
    // value.
    tween->PrepareForSequence();
    const float begin = Mathf::Max(start, 0.0f);
    lastStart_ = begin;
    // The length is added up now, so the tween's delay, duration and loops must be set before it
    // is placed. With duration_ at 0.4, appending a tween with delay 0.1 and two passes of 0.3
    // gives 0.4 + 0.7 = 1.1.
    duration_ = Mathf::Max(duration_, begin + tween->FullDuration());
    Step step;
    step.start = begin;
    step.tween = tween;
    Add(std::move(step));
    return true;
}

void SequenceCore::Add(Step step) {
    // upper_bound lands behind equal starts: adding 0.4 to 0, 0.4, 0.9 makes it third, after the
    // older 0.4.
    auto at = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                               [](float start, const Step& other) { return start < other.start; });
    steps_.insert(at, std::move(step));
}

bool SequenceCore::Append(const std::shared_ptr<PropertyTween>& tween) {
    return Place(duration_, tween);
}

bool SequenceCore::Join(const std::shared_ptr<PropertyTween>& tween) {
    return Place(lastStart_, tween);
}

bool SequenceCore::Insert(float atTime, const std::shared_ptr<PropertyTween>& tween) {
    return Place(atTime, tween);
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanEdit()) {
        return false;
    }
    // lastStart_ stays put, so a Join after an interval still lines up with the step before the
    // gap.
    duration_ += Mathf::Max(seconds, 0.0f);
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanEdit()) {
        return false;
    }
    const float shift = Mathf::Max(seconds, 0.0f);
    // An equal shift keeps the steps sorted; both cursors must move with them.
    for (Step& step : steps_) {
        step.start += shift;
    }
    lastStart_ += shift;
    duration_ += shift;
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration_, std::move(callback));
}

bool SequenceCore::InsertCallback(float atTime, std::function<void()> callback) {
    if (!CanEdit()) {
        return false;
    }
    Step step;
    step.start = Mathf::Max(atTime, 0.0f);
    step.callback = std::move(callback);
    // A callback counts as the previous step, so a Join after it starts at the callback's time.
    lastStart_ = step.start;
    duration_ = Mathf::Max(duration_, step.start);
    Add(std::move(step));
    return true;
}

void SequenceCore::OnCycleStart(int cycle) {
    // A backward pass begins with every step finished and rewinds each one to Before.
    const Phase phase = IsBackward(cycle) ? Phase::After : Phase::Before;
    for (Step& step : steps_) {
        step.phase = phase;
        step.fired = false;
    }
}

void SequenceCore::PlayCycle(float position, int cycle) {
    if (IsBackward(cycle)) {
        // Position counts up in both directions, so it is mirrored: 0.5 into a backward pass of 2
        // puts the head at 1.5.
        PlayBackward(duration_ - position);
    } else {
        PlayForward(position);
    }
}

void SequenceCore::PlayForward(float head) {
    // Steps in start order up to the head; a step that ends here hands over to the next one in the
    // same call, which reads its start value only now, so a chain of moves on one property follows on.
    for (Step& step : steps_) {
        if (step.start > head) {
            return;
        }
        if (step.callback) {
            if (!step.fired) {
                // Marked before the call, so a callback that advances the sequence again does not
                // fire itself twice.
                step.fired = true;
                Invoke(step.callback);
                if (!IsActive()) {
                    return;
                }
            }
            continue;
        }
        // An ended step is left alone, or its OnComplete would fire on every later advance of the
        // pass.
        if (step.phase == Phase::After) {
            continue;
        }
        const float full = step.tween->FullDuration();
        const float local = head - step.start;
        // With the head at 0.5, a step of 0.4 placed at 0 ends here, and one placed at 0.4 then
        // plays from 0.1.
        if (local >= full) {
            step.phase = Phase::After;
            step.tween->Seek(full);
            step.tween->NotifyNestedComplete();
            if (!IsActive()) {
                return;
            }
        } else {
            step.phase = Phase::Running;
            step.tween->Seek(local);
        }
    }
}

void SequenceCore::PlayBackward(float head) {
    // Latest steps first, so that where steps chain the earlier one is written last and wins.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        Step& step = *it;
        if (step.callback) {
            // Going backward, a callback is reached once the head falls to its time, so a Yoyo
            // sequence fires it in both directions.
            if (!step.fired && head <= step.start) {
                step.fired = true;
                Invoke(step.callback);
                if (!IsActive()) {
                    return;
                }
            }
            continue;
        }
        if (step.phase == Phase::Before) {
            continue;
        }
        const float local = head - step.start;
        // The head has not yet come back into this step, which still shows its end value.
        if (local >= step.tween->FullDuration()) {
            continue;
        }
        // Rewinding to the start does not notify completion; only forward play does.
        if (local <= 0.0f) {
            step.phase = Phase::Before;
            step.tween->Seek(0.0f);
        } else {
            step.phase = Phase::Running;
            step.tween->Seek(local);
        }
    }
}

void SequenceCore::JumpToEnd(int cycle) {
    // Through to the end in order (steps not yet begun read their start values on the way), then,
    // for a pass that ends backward, back to the start.
    for (Step& step : steps_) {
        // Marking callbacks as fired without invoking them is how completing early skips the ones
        // not reached.
        step.fired = true;
        if (step.tween) {
            step.tween->Seek(step.tween->FullDuration());
            step.phase = Phase::After;
        }
    }
    if (IsBackward(cycle)) {
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
            if (it->tween) {
                it->tween->Seek(0.0f);
                it->phase = Phase::Before;
            }
        }
    }
}

} // namespace engine::detail

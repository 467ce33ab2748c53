#pragma once
// The timeline behind a Sequence handle: steps (tweens and callbacks) placed at start times, kept
// in start order (ties in the order they were added), played forward or, in a backward Yoyo pass,
// in reverse. Owns the tweens placed in it. Internal to the tween library: use Sequence.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    // Each answers false (and logs) when the step is refused: the sequence has started, or the
    // tween is already playing, in a sequence or ended.
    bool Append(const std::shared_ptr<PropertyTween>& tween);
    bool Join(const std::shared_ptr<PropertyTween>& tween);
    bool Insert(float atTime, const std::shared_ptr<PropertyTween>& tween);
    bool AppendInterval(float seconds);
    bool PrependInterval(float seconds);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float atTime, std::function<void()> callback);

    float Duration() const { return duration_; }

protected:
    float CycleDuration() const override { return duration_; }
    void PlayCycle(float position, int cycle) override;
    void OnCycleStart(int cycle) override;
    void JumpToEnd(int cycle) override;

private:
    enum class Phase { Before, Running, After };
    struct Step {
        float start = 0.0f;
        std::shared_ptr<PropertyTween> tween; // or
        std::function<void()> callback;
        Phase phase = Phase::Before;
        bool fired = false;
    };

    bool CanEdit() const;
    bool Place(float start, const std::shared_ptr<PropertyTween>& tween);
    void Add(Step step);
    void PlayForward(float head);
    void PlayBackward(float head);

    std::vector<Step> steps_;
    float duration_ = 0.0f;
    float lastStart_ = 0.0f; // where Join places its step
};

} // namespace engine::detail

#pragma once
// A handle to a timeline of tweens and callbacks that plays as one tween, read as its steps:
//   Sequence::Create().Append(Tweens::MoveTo(t, p, 0.4f).SetEase(Ease::OutCubic))
//       .Join(Tweens::ScaleTo(t, 1.2f, 0.4f)).AppendInterval(0.1f).AppendCallback([this] { OnArrived(); });
// Append starts a step at the current end, Join with the previous step, Insert at a given time.
// A step that ends hands the rest of the frame's time to the next, and each tween step reads its
// start value when it begins, so moves of one property chain. An inserted callback fires once per
// pass, on the first advance that reaches its time. The sequence owns the tweens placed in it
// (they must not have played yet and cannot be stepped on their own); steps are added before the
// sequence first advances. Sequences do not nest.
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

namespace detail {
class SequenceCore;
}

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default; // empty handle
    // A new, empty sequence, owned by the TweenManager like any tween.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds); // shifts every step placed so far
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    // One pass, delay and loops not counted.
    float Duration() const;

private:
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core);
    detail::SequenceCore& Timeline() const;
};

} // namespace engine

/*
 * Forwards each building call to the shared timeline core and returns the same handle, so calls
 * can be chained. The core's refusal result is dropped here: a rejected step is logged and the
 * chain simply goes on without it.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenHandle<Sequence>(std::move(core)) {}

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The manager is given the core before the move below leaves this pointer null.
    TweenManager::Instance().Add(core);
    return Sequence(std::move(core));
}

// The downcast holds because a non-empty Sequence gets its core from the private constructor,
// which takes only a SequenceCore.
detail::SequenceCore& Sequence::Timeline() const {
    return static_cast<detail::SequenceCore&>(Core());
}

Sequence& Sequence::Append(const Tween& tween) {
    Timeline().Append(tween.PropertyCore());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Timeline().Join(tween.PropertyCore());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    Timeline().Insert(atTime, tween.PropertyCore());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Timeline().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Timeline().PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Timeline().AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Timeline().InsertCallback(atTime, std::move(callback));
    return *this;
}

// Unlike the building calls, this may be asked of an empty handle.
float Sequence::Duration() const {
    return core_ ? Timeline().Duration() : 0.0f;
}

} // namespace engine

#pragma once
// A value with change notification. Subscribe delivers the current value at once, then every change;
// an equal write (operator==; for floating-point values NaN equals NaN) notifies nobody, while
// SetValueAndForceNotify always does. Notification follows Subject: synchronous, depth-first, in
// subscription order, each walk with its own copy, so a nested write notifies at once and the outer
// walk then goes on with its value. Hand out `ReadOnlyReactiveProperty<T>&` (a const view) as the read-only
// side.
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <class T> bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else {
        return a == b;
    }
}

template <class T> struct PropertyState : SubscriberList<T> {
    explicit PropertyState(T initial) : value(std::move(initial)) {}
    T value;
};

template <class T>
Subscription SubscribeWithCurrent(const std::shared_ptr<PropertyState<T>>& state, Handler<T> onNext,
                                  std::function<void()> onCompleted) {
    if (state->IsCompleted()) {
        if (onCompleted) {
            onCompleted();
        }
        return {};
    }
    // Subscribed before the first delivery, so a write made by that very handler reaches it too.
    Subscription subscription = Subscribe<T>(state, std::move(onNext), std::move(onCompleted));
    const std::size_t slot = state->SlotCount() - 1;
    const T current = state->value;
    state->Publish(current, slot, slot + 1);
    return subscription;
}

} // namespace detail

template <class T> class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{})
        : state_(std::make_shared<detail::PropertyState<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    // Ends the subscriptions without completing them; their later Dispose is a no-op.
    ~ReactiveProperty() { state_->Orphan(); }

    // Readable after Dispose too. The reference is valid until the next write.
    const T& Value() const { return state_->value; }

    // After Dispose: stored, nobody notified.
    void SetValue(T value) {
        if (!state_->IsCompleted() && detail::SameValue(state_->value, value)) {
            return;
        }
        Write(std::move(value));
    }
    void SetValueAndForceNotify(T value) { Write(std::move(value)); }

    // Idempotent: completes the subscribers; later writes are stored silently and later
    // subscriptions get no value, only onCompleted at once.
    void Dispose() { state_->Complete(); }
    bool IsDisposed() const { return state_->IsCompleted(); }
    bool HasSubscribers() const { return state_->HasSubscribers(); }

    [[nodiscard]] Subscription Subscribe(Handler<T> onNext, std::function<void()> onCompleted = {}) const {
        return detail::SubscribeWithCurrent(state_, std::move(onNext), std::move(onCompleted));
    }

    // Each subscription gets the current value at once, like Subscribe.
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<detail::PropertyState<T>>(state_)](
                                 Handler<T> onNext, std::function<void()> onCompleted) -> Subscription {
            if (auto state = weak.lock()) {
                return detail::SubscribeWithCurrent(state, std::move(onNext), std::move(onCompleted));
            }
            if (onCompleted) {
                onCompleted();
            }
            return {};
        });
    }

private:
    void Write(T value) {
        state_->value = std::move(value);
        if (!state_->HasSubscribers() || state_->IsCompleted()) {
            return;
        }
        // The walk delivers its own copy: a nested write replaces (and may reallocate) the stored
        // value while this walk is still running. A handler may destroy this property; the walk
        // keeps the state alive.
        std::shared_ptr<detail::PropertyState<T>> state = state_;
        const T current = state->value;
        state->Publish(current);
    }

    std::shared_ptr<detail::PropertyState<T>> state_;
};

template <class T> using ReadOnlyReactiveProperty = const ReactiveProperty<T>;

} // namespace engine

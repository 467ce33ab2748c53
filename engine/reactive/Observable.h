#pragma once
// A cold stream: each Subscribe runs the wrapped subscribe function, which connects the handlers to
// a source (Subject::AsObservable, ReactiveProperty::AsObservable) or, through an operator, to
// another Observable. Operators keep their state (Skip's count) per Subscribe call. An Observable
// holds its source weakly: subscribing after the source is gone completes at once. A default
// Observable never notifies.
#include "engine/reactive/Subscription.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T> using Handler = std::function<void(const T&)>;

template <class T> class Observable {
public:
    using SubscribeFunction =
        std::function<Subscription(Handler<T> onNext, std::function<void()> onCompleted)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    [[nodiscard]] Subscription Subscribe(Handler<T> onNext, std::function<void()> onCompleted = {}) const {
        if (!subscribe_) {
            return {};
        }
        return subscribe_(std::move(onNext), std::move(onCompleted));
    }

    // Lets values through from the (count + 1)-th one on; Skip(1) on a property skips its current value.
    Observable Skip(std::size_t count) const {
        return Observable([source = *this, count](Handler<T> onNext, std::function<void()> onCompleted) {
            auto remaining = std::make_shared<std::size_t>(count);
            return source.Subscribe(
                [remaining, onNext = std::move(onNext)](const T& value) {
                    if (*remaining > 0) {
                        --*remaining;
                        return;
                    }
                    if (onNext) {
                        onNext(value);
                    }
                },
                std::move(onCompleted));
        });
    }

    Observable Where(std::function<bool(const T&)> predicate) const {
        return Observable([source = *this, predicate = std::move(predicate)](
                              Handler<T> onNext, std::function<void()> onCompleted) {
            return source.Subscribe(
                [predicate, onNext = std::move(onNext)](const T& value) {
                    if (onNext && predicate(value)) {
                        onNext(value);
                    }
                },
                std::move(onCompleted));
        });
    }

    template <class F>
    auto Select(F selector) const -> Observable<std::remove_cvref_t<std::invoke_result_t<F&, const T&>>> {
        using U = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
        return Observable<U>([source = *this, selector = std::move(selector)](
                                 Handler<U> onNext, std::function<void()> onCompleted) {
            return source.Subscribe(
                [selector, onNext = std::move(onNext)](const T& value) {
                    if (onNext) {
                        onNext(selector(value));
                    }
                },
                std::move(onCompleted));
        });
    }

private:
    SubscribeFunction subscribe_;
};

// Every value of every source, as each source delivers it; completes once all sources have completed.
// Disposing the merged subscription ends the subscriptions to all sources.
template <class T> Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>(
        [sources = std::move(sources)](Handler<T> onNext, std::function<void()> onCompleted) {
            // One shared copy of the handlers, so that every source drives the same downstream state.
            struct Shared {
                Handler<T> onNext;
                std::function<void()> onCompleted;
                std::size_t open = 0;
                std::vector<Subscription> inner;
            };
            auto shared = std::make_shared<Shared>();
            shared->onNext = std::move(onNext);
            shared->onCompleted = std::move(onCompleted);
            shared->open = sources.size();
            if (sources.empty()) {
                if (shared->onCompleted) {
                    shared->onCompleted();
                }
                return Subscription{};
            }
            for (const Observable<T>& source : sources) {
                shared->inner.push_back(source.Subscribe(
                    [shared](const T& value) {
                        if (shared->onNext) {
                            shared->onNext(value);
                        }
                    },
                    [shared] {
                        if (shared->open > 0 && --shared->open == 0 && shared->onCompleted) {
                            shared->onCompleted();
                        }
                    }));
            }
            return Subscription([shared] {
                std::vector<Subscription> inner = std::move(shared->inner);
                shared->inner.clear();
                for (auto it = inner.rbegin(); it != inner.rend(); ++it) {
                    it->Dispose();
                }
            });
        });
}

template <class T, class... Rest>
requires(std::same_as<Rest, Observable<T>>&&...) Observable<T> Merge(Observable<T> first, Rest... rest) {
    std::vector<Observable<T>> sources;
    sources.reserve(1 + sizeof...(rest));
    sources.push_back(std::move(first));
    (sources.push_back(std::move(rest)), ...);
    return Merge(std::move(sources));
}

} // namespace engine

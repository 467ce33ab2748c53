#pragma once
// Streams driven by the frame loop. Both run at step 7 of Engine::Step, after the OnUpdate walk,
// and need a live Engine when subscribed.
//  EveryUpdate()  one Unit per frame.
//  Debounce(s)    lets a value through once `seconds` have passed without a newer one; the time
//                 counts from the frame after the value, by the frame's unscaled delta (or scaled,
//                 with DelayType::Scaled). At the source's completion a pending value goes out first.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/async/FrameScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

namespace engine {

Observable<Unit> EveryUpdate();

template <class T>
Observable<T> Debounce(Observable<T> source, float seconds, DelayType type = DelayType::Unscaled) {
    return Observable<T>(
        [source = std::move(source), seconds, type](Handler<T> onNext, std::function<void()> onCompleted) {
            struct State {
                Handler<T> onNext;
                std::optional<T> pending;
                float elapsed = 0.0f;
                std::int64_t frame = 0;
                Subscription tick;
            };
            auto state = std::make_shared<State>();
            state->onNext = std::move(onNext);
            std::weak_ptr<State> weak = state;
            state->tick = Engine::Current().EveryUpdate().Add([weak, seconds, type] {
                auto live = weak.lock();
                if (!live || !live->pending || Time::FrameCount() <= live->frame) {
                    return;
                }
                live->elapsed += type == DelayType::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
                if (live->elapsed >= seconds) {
                    T value = std::move(*live->pending);
                    live->pending.reset();
                    if (live->onNext) {
                        live->onNext(value);
                    }
                }
            });
            auto inner = std::make_shared<Subscription>(source.Subscribe(
                [weak](const T& value) {
                    if (auto live = weak.lock()) {
                        live->pending = value;
                        live->elapsed = 0.0f;
                        live->frame = Time::FrameCount();
                    }
                },
                [weak, onCompleted = std::move(onCompleted)] {
                    if (auto live = weak.lock()) {
                        live->tick.Dispose();
                        if (live->pending) {
                            T value = std::move(*live->pending);
                            live->pending.reset();
                            if (live->onNext) {
                                live->onNext(value);
                            }
                        }
                    }
                    if (onCompleted) {
                        onCompleted();
                    }
                }));
            return Subscription([state, inner] {
                inner->Dispose();
                state->tick.Dispose();
            });
        });
}

} // namespace engine

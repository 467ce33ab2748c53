// Subscribing, notifying and disposing 100,000 reactive subscriptions.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace {

constexpr int kSubscriptions = 100'000;

void ReactiveSubscribeNotifyDispose(benchmark::State& state) {
    // Kept across iterations and compared once after the loop; at 200,000 deliveries an iteration,
    // a 32-bit count would overflow in the 10,738th.
    std::int64_t delivered = 0;
    for (auto _ : state) {
        engine::ReactiveProperty<int> property(0);
        std::vector<engine::Subscription> subscriptions;
        // Room for all handles up front keeps vector regrowth out of the measured time.
        subscriptions.reserve(kSubscriptions);
        for (int i = 0; i < kSubscriptions; ++i) {
            subscriptions.push_back(property.Subscribe([&delivered](const int&) { ++delivered; }));
        }
        // Differs from the starting 0, so the expected count does not rest on how a write of an
        // equal value is treated.
        property.SetValue(1);
        // Every other one first, then the rest: disposal out of subscription order.
        for (int i = 0; i < kSubscriptions; i += 2) {
            subscriptions[i].Dispose();
        }
        for (int i = 1; i < kSubscriptions; i += 2) {
            subscriptions[i].Dispose();
        }
        // Runs inside the timed loop, once per iteration, and ends the benchmark at the first
        // leftover subscriber.
        if (property.HasSubscribers()) {
            state.SkipWithError("subscriptions survived their disposal");
            return;
        }
    }
    // The current value at subscription, then the write: two deliveries per subscription.
    if (delivered != static_cast<std::int64_t>(state.iterations()) * kSubscriptions * 2) {
        state.SkipWithError("not every subscriber was notified");
    }
    state.counters["subscriptions"] = kSubscriptions;
}
BENCHMARK(ReactiveSubscribeNotifyDispose)->Unit(benchmark::kMillisecond);

// Subscribing happens once before the loop, so the time covers only the write and its 100,000
// callbacks.
void ReactiveNotifyOnly(benchmark::State& state) {
    engine::ReactiveProperty<int> property(0);
    std::int64_t delivered = 0;
    // Declared last, so destroyed first, while the property and the counter still exist.
    std::vector<engine::Subscription> subscriptions;
    for (int i = 0; i < kSubscriptions; ++i) {
        subscriptions.push_back(property.Subscribe([&delivered](const int&) { ++delivered; }));
    }
    int value = 0;
    for (auto _ : state) {
        property.SetValue(++value);
    }
    // The extra 1 is the delivery made on subscribing: 3 iterations give 400,000.
    if (delivered != kSubscriptions * (static_cast<std::int64_t>(state.iterations()) + 1)) {
        state.SkipWithError("not every subscriber was notified");
    }
}
BENCHMARK(ReactiveNotifyOnly)->Unit(benchmark::kMicrosecond);

} // namespace

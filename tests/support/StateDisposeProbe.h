#pragma once
// A battle state is disposed twice in a normal run: by its presenter when the view goes and by the
// scope that holds it. StateDisposeProbe subscribes to every stream of one state, counting values
// and completions, so a table of states can check that the second Dispose does nothing and that no
// operation after the first reaches anyone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace battletest {

struct StateDisposeProbe {
    std::shared_ptr<void> state;
    std::vector<engine::Subscription> subs;
    int values = 0;
    int completions = 0;
    int streams = 0;
    std::function<void()> dispose;
    std::function<void()> pokeEveryOperation;

    template <class Source> void Watch(const Source& source) {
        ++streams;
        subs.push_back(source.Subscribe([this](const auto&) { ++values; }, [this] { ++completions; }));
    }

    // Disposes twice, then runs every operation: each stream completed once, no value after.
    void ExpectIdempotentDispose() {
        values = 0;
        dispose();
        EXPECT_EQ(completions, streams);
        dispose();
        EXPECT_EQ(completions, streams);
        pokeEveryOperation();
        EXPECT_EQ(values, 0);
        EXPECT_EQ(completions, streams);
    }
};

// A probe over a new State(args...), disposed through its Dispose().
template <class State, class... Args>
std::pair<std::unique_ptr<StateDisposeProbe>, std::shared_ptr<State>> MakeDisposeProbe(Args... args) {
    auto probe = std::make_unique<StateDisposeProbe>();
    auto state = std::make_shared<State>(args...);
    probe->state = state;
    probe->dispose = [state] { state->Dispose(); };
    return {std::move(probe), state};
}

struct DisposeCase {
    const char* name;
    std::unique_ptr<StateDisposeProbe> (*make)();
};
inline void PrintTo(const DisposeCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace battletest

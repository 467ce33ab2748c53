#pragma once
// Awaits several running tasks as one. Results come in argument order. Fail fast: the combined
// task ends with the first failure or cancellation among them; the others run on, detached, and
// whatever they end with later is dropped (nobody is told). The combined task owns nothing but the
// shared outcome, so destroying it (a stopped routine) leaves the tasks running.
//
// Forms: a vector of Task<T> gives Task<std::vector<T>>; a vector of Task<void>, or an argument
// list of Task<void> only, gives Task<void>; any other argument list (tasks of different types)
// gives a Task<std::tuple<...>>, one element per argument in order, std::monostate for a Task<void>:
//   auto [count, name, done] = co_await WhenAll(CountAsync(), NameAsync(), SaveAsync());
// Tasks start when they are called, so those of one argument list start in the compiler's order of
// evaluation (GCC: right to left); make them named locals first where their start order matters.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {

// What every form shares: the count still running and the first failure.
struct WhenAllOutcome {
    explicit WhenAllOutcome(std::size_t count) : remaining(count), finished(count == 0) {}
    std::size_t remaining;
    std::exception_ptr error;
    bool finished;
    std::coroutine_handle<> waiter;

    // One task ended (with `failure`, or null): the first failure ends the whole, else the last one.
    // Ends after the whole has ended are dropped.
    void Record(std::exception_ptr failure) {
        if (finished) {
            return;
        }
        if (failure) {
            error = std::move(failure);
            Finish();
        } else if (--remaining == 0) {
            Finish();
        }
    }
    void Finish() {
        finished = true;
        if (auto resumed = std::exchange(waiter, {})) {
            Resume(resumed);
        }
    }
};

template <class T> struct WhenAllState : WhenAllOutcome {
    explicit WhenAllState(std::size_t count) : WhenAllOutcome(count), results(count) {}
    std::vector<std::optional<T>> results;
};

// A Task<void>'s place in a tuple of results.
template <class T> using WhenAllSlot = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class... Ts> struct WhenAllTupleState : WhenAllOutcome {
    WhenAllTupleState() : WhenAllOutcome(sizeof...(Ts)) {}
    std::tuple<std::optional<WhenAllSlot<Ts>>...> results;
};

// Suspends until the outcome is finished; a destroyed waiting frame unregisters itself.
class WhenAllAwaiter {
public:
    explicit WhenAllAwaiter(std::shared_ptr<WhenAllOutcome> outcome) : outcome_(std::move(outcome)) {}
    WhenAllAwaiter(const WhenAllAwaiter&) = delete;
    WhenAllAwaiter& operator=(const WhenAllAwaiter&) = delete;
    ~WhenAllAwaiter() {
        if (outcome_->waiter == suspended_) {
            outcome_->waiter = {};
        }
    }
    bool await_ready() const noexcept { return outcome_->finished; }
    void await_suspend(std::coroutine_handle<> handle) noexcept {
        suspended_ = handle;
        outcome_->waiter = handle;
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<WhenAllOutcome> outcome_;
    std::coroutine_handle<> suspended_;
};

// One per task: stores its result in `slot` and records its end. It never fails itself, so
// detaching it logs nothing.
template <class T, class Slot>
Task<void> WhenAllItem(std::shared_ptr<WhenAllOutcome> outcome, Slot* slot, Task<T> task) {
    std::exception_ptr error;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            slot->emplace();
        } else {
            T value = co_await std::move(task);
            slot->emplace(std::move(value));
        }
    } catch (...) {
        error = std::current_exception();
    }
    outcome->Record(std::move(error));
}

Task<void> WhenAllVoidItem(std::shared_ptr<WhenAllOutcome> outcome, Task<void> task);

template <class... Ts, std::size_t... I>
Task<std::tuple<WhenAllSlot<Ts>...>> WhenAllTuple(std::index_sequence<I...>, Task<Ts>... tasks) {
    // The items hold the state, so the slots they write stay valid after this frame is gone.
    auto state = std::make_shared<WhenAllTupleState<Ts...>>();
    (WhenAllItem<Ts>(state, &std::get<I>(state->results), std::move(tasks)).Forget(), ...);
    WhenAllAwaiter awaiter(state);
    co_await awaiter;
    if (state->error) {
        std::rethrow_exception(state->error);
    }
    co_return std::tuple<WhenAllSlot<Ts>...>(std::move(*std::get<I>(state->results))...);
}

} // namespace detail

template <class T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto state = std::make_shared<detail::WhenAllState<T>>(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::WhenAllItem<T>(state, &state->results[i], std::move(tasks[i])).Forget();
    }
    detail::WhenAllAwaiter awaiter(state);
    co_await awaiter;
    if (state->error) {
        std::rethrow_exception(state->error);
    }
    std::vector<T> results;
    results.reserve(state->results.size());
    for (auto& result : state->results) {
        results.push_back(std::move(*result));
    }
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class... Tasks>
requires(sizeof...(Tasks) > 0 &&
         (std::is_same_v<Tasks, Task<void>> && ...)) Task<void> WhenAll(Tasks... tasks) {
    std::vector<Task<void>> all;
    all.reserve(sizeof...(Tasks));
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

// Tasks of different types (at least one with a value): a tuple of their results in argument order.
template <class... Ts>
requires(sizeof...(Ts) > 0 &&
         !(std::is_void_v<Ts> &&
           ...)) Task<std::tuple<detail::WhenAllSlot<Ts>...>> WhenAll(Task<Ts>... tasks) {
    return detail::WhenAllTuple(std::index_sequence_for<Ts...>{}, std::move(tasks)...);
}

} // namespace engine

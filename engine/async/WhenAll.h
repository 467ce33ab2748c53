#pragma once
// Awaits several running tasks as one. Results come in argument order. Fail fast: the combined
// task ends with the first failure or cancellation among them; the others run on, detached, and
// whatever they end with later is dropped (nobody is told). The combined task owns nothing but the
// shared outcome, so destroying it (a stopped routine) leaves the tasks running.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {

template <class T> struct WhenAllState {
    explicit WhenAllState(std::size_t count) : results(count), remaining(count) {}
    std::vector<std::optional<T>> results;
    std::size_t remaining;
    std::exception_ptr error;
    bool finished = false;
    std::coroutine_handle<> waiter;

    void Finish() {
        finished = true;
        if (auto resumed = std::exchange(waiter, {})) {
            Resume(resumed);
        }
    }
};
template <> struct WhenAllState<void> {
    explicit WhenAllState(std::size_t count) : remaining(count) {}
    std::size_t remaining;
    std::exception_ptr error;
    bool finished = false;
    std::coroutine_handle<> waiter;

    void Finish() {
        finished = true;
        if (auto resumed = std::exchange(waiter, {})) {
            Resume(resumed);
        }
    }
};

// Suspends until the state is finished; a destroyed waiting frame unregisters itself.
template <class T> class WhenAllAwaiter {
public:
    explicit WhenAllAwaiter(std::shared_ptr<WhenAllState<T>> state) : state_(std::move(state)) {}
    WhenAllAwaiter(const WhenAllAwaiter&) = delete;
    WhenAllAwaiter& operator=(const WhenAllAwaiter&) = delete;
    ~WhenAllAwaiter() {
        if (state_->waiter == suspended_) {
            state_->waiter = {};
        }
    }
    bool await_ready() const noexcept { return state_->finished; }
    void await_suspend(std::coroutine_handle<> handle) noexcept {
        suspended_ = handle;
        state_->waiter = handle;
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<WhenAllState<T>> state_;
    std::coroutine_handle<> suspended_;
};

// One per task: records its outcome unless the combined task has already ended. It never fails
// itself, so detaching it logs nothing.
template <class T>
Task<void> WhenAllItem(std::shared_ptr<WhenAllState<T>> state, std::size_t index, Task<T> task) {
    std::exception_ptr error;
    std::optional<T> result;
    try {
        T value = co_await std::move(task);
        result.emplace(std::move(value));
    } catch (...) {
        error = std::current_exception();
    }
    if (state->finished) {
        co_return;
    }
    if (error) {
        state->error = error;
        state->Finish();
        co_return;
    }
    state->results[index] = std::move(result);
    if (--state->remaining == 0) {
        state->Finish();
    }
}

Task<void> WhenAllVoidItem(std::shared_ptr<WhenAllState<void>> state, Task<void> task);

} // namespace detail

template <class T> Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto state = std::make_shared<detail::WhenAllState<T>>(tasks.size());
    state->finished = tasks.empty();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        detail::WhenAllItem<T>(state, i, std::move(tasks[i])).Forget();
    }
    detail::WhenAllAwaiter<T> awaiter(state);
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

} // namespace engine

#pragma once
// Work started once, on the first Get(), and shared: every awaiter gets the same outcome, a value
// (copied to each) or a failure (a cancellation included), also after it finished. A factory that
// must not keep a failed load calls Reset(), which forgets a finished outcome; work still running
// is kept. The start function calls a named coroutine and is not one itself (never a capturing
// coroutine lambda); the running work outlives the AsyncLazy if it has to. Main thread only.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

namespace detail {

template <class T> struct LazyState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    bool done = false;
    std::uint64_t nextWaiter = 1;
    std::vector<std::pair<std::uint64_t, std::coroutine_handle<>>> waiters; // in await order

    void Complete() {
        done = true;
        // Snapshot by id: a resumed awaiter may destroy another waiting frame.
        std::vector<std::uint64_t> ids;
        for (const auto& waiter : waiters) {
            ids.push_back(waiter.first);
        }
        for (std::uint64_t id : ids) {
            for (auto it = waiters.begin(); it != waiters.end(); ++it) {
                if (it->first == id) {
                    auto handle = it->second;
                    waiters.erase(it);
                    Resume(handle);
                    break;
                }
            }
        }
    }
};

template <class T> class LazyAwaiter {
public:
    explicit LazyAwaiter(std::shared_ptr<LazyState<T>> state) : state_(std::move(state)) {}
    LazyAwaiter(const LazyAwaiter&) = delete;
    LazyAwaiter& operator=(const LazyAwaiter&) = delete;
    ~LazyAwaiter() {
        std::erase_if(state_->waiters, [this](const auto& waiter) { return waiter.first == id_; });
    }
    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> handle) {
        id_ = state_->nextWaiter++;
        state_->waiters.emplace_back(id_, handle);
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<LazyState<T>> state_;
    std::uint64_t id_ = 0;
};

template <class T> Task<void> LazyRun(std::shared_ptr<LazyState<T>> state, Task<T> work) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            state->value.emplace();
        } else {
            T result = co_await std::move(work);
            state->value.emplace(std::move(result));
        }
    } catch (...) {
        state->error = std::current_exception();
    }
    state->Complete();
}

template <class T> Task<T> LazyGet(std::shared_ptr<LazyState<T>> state) {
    LazyAwaiter<T> awaiter(state);
    co_await awaiter;
    if (state->error) {
        std::rethrow_exception(state->error);
    }
    if constexpr (!std::is_void_v<T>) {
        co_return *state->value;
    }
}

} // namespace detail

template <class T> class AsyncLazy {
public:
    explicit AsyncLazy(std::function<Task<T>()> start) : start_(std::move(start)) {}
    AsyncLazy(const AsyncLazy&) = delete;
    AsyncLazy& operator=(const AsyncLazy&) = delete;

    // The first call (and the first after a Reset) starts the work, eagerly, inside this call.
    Task<T> Get() {
        if (!state_) {
            state_ = std::make_shared<detail::LazyState<T>>();
            Task<T> work;
            try {
                work = start_();
            } catch (...) {
                // A start function that throws is the work's failure, shared like any other.
                work = FromError<T>(std::current_exception());
            }
            detail::LazyRun<T>(state_, std::move(work)).Forget();
        }
        return detail::LazyGet<T>(state_);
    }
    // Forgets a finished outcome, so the next Get() starts again; running work is kept.
    void Reset() {
        if (state_ && state_->done) {
            state_.reset();
        }
    }
    bool IsStarted() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done; }

private:
    std::function<Task<T>()> start_;
    std::shared_ptr<detail::LazyState<T>> state_;
};

} // namespace engine

#pragma once
// Work started once, on the first Get(), and shared: every awaiter gets the same outcome, a value
// (copied to each) or a failure (a cancellation included), also after it finished. A factory that
// must not keep a failed load either calls Reset(), which forgets a finished outcome (work still
// running is kept), or makes the lazy with LazyFailures::Forget: then the next Get() after a failure
// starts the work again, while the awaiters of the failed run still receive its failure. Get(ct)
// lets one awaiter stop waiting (OperationCanceled at the next update walk once `ct` fires, or at
// once when it already has) without touching the work or the other awaiters; the work runs under
// whatever token its start function gives it, typically the owner's. The start function calls a
// named coroutine and is not one itself (never a capturing coroutine lambda); the running work
// outlives the AsyncLazy if it has to. Main thread only.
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

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"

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

// Waits by polling, so that a cancellation of `ct` is heard while the work still runs.
template <class T> Task<T> LazyGetUntil(std::shared_ptr<LazyState<T>> state, CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    if (!state->done) {
        // A named predicate: a closure made inside the co_await expression would be a temporary
        // living across the suspension.
        const LazyState<T>* watched = state.get();
        auto finished = [watched] { return watched->done; };
        co_await WaitUntil(finished, ct);
    }
    if (state->error) {
        std::rethrow_exception(state->error);
    }
    if constexpr (!std::is_void_v<T>) {
        co_return *state->value;
    }
}

} // namespace detail

// Whether a failed outcome (a cancellation included) stays shared or is forgotten at the next Get.
enum class LazyFailures { Keep, Forget };

template <class T> class AsyncLazy {
public:
    explicit AsyncLazy(std::function<Task<T>()> start, LazyFailures failures = LazyFailures::Keep)
        : start_(std::move(start)), failures_(failures) {}
    AsyncLazy(const AsyncLazy&) = delete;
    AsyncLazy& operator=(const AsyncLazy&) = delete;

    // The first call (and the first after a Reset, or after a failure with LazyFailures::Forget)
    // starts the work, eagerly, inside this call.
    Task<T> Get() {
        Start();
        return detail::LazyGet<T>(state_);
    }
    // As Get(), but `ct` ends this awaiter's wait alone.
    Task<T> Get(CancellationToken ct) {
        Start();
        return detail::LazyGetUntil<T>(state_, std::move(ct));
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
    void Start() {
        if (failures_ == LazyFailures::Forget && state_ && state_->done && state_->error) {
            state_.reset();
        }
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
    }

    std::function<Task<T>()> start_;
    LazyFailures failures_;
    std::shared_ptr<detail::LazyState<T>> state_;
};

} // namespace engine

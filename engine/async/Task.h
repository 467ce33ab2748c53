#pragma once
// A frame-loop coroutine. Eager: it runs synchronously to its first suspension. Awaiting a finished
// task continues at once; a pending one resumes its awaiter inside the call that finishes it
// (symmetric transfer). A Task owns its frame and is awaited at most once.
//
// Destroying an unfinished Task detaches it: it runs on, like Forget(). Only routine stops, the
// destruction of an awaiting frame (which takes the awaited task with it), engine shutdown and the
// test reset destroy suspended frames. A routine stopped while it runs (by itself, or by a task it
// awaits) goes at its next co_await of a task, and a task it awaits that returns after the stop
// does not resume it: nothing after that co_await runs (a helper it called meanwhile, and which
// never suspended, runs on to its own end).
// A frame pins every engine::Object among its parameters (*this of a member coroutine included)
// until it finishes, so the object's memory outlives its liveness. Parameters go by value or
// Ref<T>; never write a capturing coroutine lambda; no co_await in a catch.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Object.h"

namespace engine {

template <class T = void> class Task;

namespace detail {

enum class DetachMode { None, Forget, Routine };

struct PromiseBase {
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase();

    template <class A> void PinIfObject(A& argument) {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<Object, Plain>) {
            pins.emplace_back(static_cast<const Object&>(argument));
        }
    }
    // Detached: the frame destroys itself when it finishes, after reporting its failure.
    void Detach(DetachMode mode, std::coroutine_handle<> self);
    void ReportDetachedFailure() const;
    // This frame, or one of the frames awaiting it up to the detached one, awaits its stop.
    bool InStoppedRoutine() const {
        for (const PromiseBase* frame = this; frame; frame = frame->awaiter) {
            if (frame->stopped) {
                return true;
            }
        }
        return false;
    }

    std::coroutine_handle<> continuation;
    PromiseBase* awaiter = nullptr; // the task frame awaiting this one (set with continuation)
    std::exception_ptr error;
    std::vector<Pin> pins;
    DetachMode detachMode = DetachMode::None;
    std::uint64_t detachedId = 0;                       // key in the registry of detached frames
    std::function<void(std::exception_ptr)> onFinished; // routines: told instead of the log
    bool observed = false;                              // Result() rethrew the error: nobody is told again
    bool stopped = false; // a stop came while the frame ran: destroyed once the resumption returns
};

// Counts the coroutine resumptions in progress. A frame stopped while one runs may be the running
// frame or what it awaits, so its destruction waits until the outermost resumption returns.
// Whoever resumes a suspended frame (the frame scheduler, completion sources) does it in a scope.
class ResumeScope {
public:
    ResumeScope();
    ~ResumeScope();
    ResumeScope(const ResumeScope&) = delete;
    ResumeScope& operator=(const ResumeScope&) = delete;
};
inline void Resume(std::coroutine_handle<> handle) {
    ResumeScope scope;
    handle.resume();
}
// Destroys a detached frame now, or once the running resumption returns; false when it is gone.
bool StopDetachedFrame(std::uint64_t id);

template <class T> struct PromiseResult : PromiseBase {
    std::optional<T> value;
    template <class U> void return_value(U&& result) { value.emplace(std::forward<U>(result)); }
};
template <> struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        auto& promise = handle.promise();
        promise.pins.clear();
        if (promise.continuation) {
            // A routine stopped while this task ran is not resumed: its stop destroys it, and this
            // frame with it, once the running resumption returns.
            return promise.InStoppedRoutine() ? std::noop_coroutine() : promise.continuation;
        }
        if (promise.stopped) {
            return std::noop_coroutine(); // its stop destroys it
        }
        if (promise.detachMode != DetachMode::None) {
            if (promise.onFinished) {
                auto onFinished = std::move(promise.onFinished);
                auto error = promise.error;
                handle.destroy();
                onFinished(error);
            } else {
                promise.ReportDetachedFailure();
                handle.destroy();
            }
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T> class TaskAwaiter {
public:
    using Handle = std::coroutine_handle<typename Task<T>::promise_type>;
    explicit TaskAwaiter(Handle handle) : handle_(handle) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    // Finished: frees the frame. Unfinished: the awaiting frame is being destroyed, so the awaited
    // task goes with it (a stopped routine stops what it awaits).
    ~TaskAwaiter() {
        if (handle_) {
            handle_.destroy();
        }
    }
    // A finished task continues at once, unless the awaiting routine was stopped while it ran: it
    // then stays suspended here until its stop destroys it.
    bool await_ready() const noexcept { return false; }
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> awaiting) noexcept {
        PromiseBase* awaitingPromise = nullptr;
        if constexpr (std::is_base_of_v<PromiseBase, Promise>) {
            awaitingPromise = &awaiting.promise();
        }
        if (handle_.done()) {
            return awaitingPromise && awaitingPromise->InStoppedRoutine();
        }
        handle_.promise().awaiter = awaitingPromise;
        handle_.promise().continuation = awaiting;
        return true;
    }
    T await_resume() {
        auto& promise = handle_.promise();
        if (promise.error) {
            std::rethrow_exception(promise.error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*promise.value);
        }
    }

private:
    Handle handle_;
};

} // namespace detail

template <class T> class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        promise_type() = default;
        template <class... Args> explicit promise_type(Args&... args) { (this->PinIfObject(args), ...); }
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { this->error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release(detail::DetachMode::Forget);
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Task() { Release(detail::DetachMode::Forget); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsDone() && handle_.promise().error != nullptr; }
    bool IsCanceled() const;
    // The outcome of a finished task (rethrows its failure, which then counts as observed); for
    // tests and synchronous completion.
    decltype(auto) Result() {
        ENGINE_ASSERT(IsDone(), "Task::Result on an unfinished task");
        auto& promise = handle_.promise();
        if (promise.error) {
            promise.observed = true;
            std::rethrow_exception(promise.error);
        }
        if constexpr (!std::is_void_v<T>) {
            return (*promise.value);
        }
    }

    // Detach: a failure is logged once as unobserved; a cancellation is silent.
    void Forget() && { Release(detail::DetachMode::Forget); }
    // Detach: every exception, a cancellation included, is logged as an unhandled error of the routine;
    // only a cancellation that ends it during engine shutdown is not an error and is not logged.
    void ForgetAsRoutine() && { Release(detail::DetachMode::Routine); }
    // Detach with a completion handler told of the outcome instead of the log (routine owners).
    // Answers the detached frame's id: detail::StopDetachedFrame(id) stops the task (the handler is
    // then not called); the id goes stale once the frame is gone.
    std::uint64_t DetachWith(std::function<void(std::exception_ptr)> onFinished) && {
        ENGINE_ASSERT(handle_ && !handle_.done(), "DetachWith on a finished task");
        auto handle = std::exchange(handle_, {});
        handle.promise().onFinished = std::move(onFinished);
        handle.promise().Detach(detail::DetachMode::Routine, handle);
        return handle.promise().detachedId;
    }

    detail::TaskAwaiter<T> operator co_await() && noexcept {
        ENGINE_ASSERT(handle_, "awaiting an empty or already awaited task");
        return detail::TaskAwaiter<T>(std::exchange(handle_, {}));
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Release(detail::DetachMode mode) {
        if (!handle_) {
            return;
        }
        auto handle = std::exchange(handle_, {});
        if (handle.done()) {
            handle.promise().detachMode = mode;
            handle.promise().ReportDetachedFailure();
            handle.destroy();
        } else {
            handle.promise().Detach(mode, handle);
        }
    }
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
bool IsCanceledError(const std::exception_ptr& error);
// Held by the Engine for the whole of its shutdown: the cancellations it causes (scopes ended,
// objects destroyed, pending waits resumed) are no errors of the routines they end.
class ShutdownScope {
public:
    ShutdownScope();
    ~ShutdownScope();
    ShutdownScope(const ShutdownScope&) = delete;
    ShutdownScope& operator=(const ShutdownScope&) = delete;
};
// A cancellation reaching its end while the engine shuts down.
bool IsShutdownCancellation(const std::exception_ptr& error);
// Destroys every detached frame still suspended (engine shutdown); answers how many went.
std::size_t DestroyDetachedFrames();
std::size_t DetachedFrameCount();
} // namespace detail

template <class T> bool Task<T>::IsCanceled() const {
    return IsDone() && detail::IsCanceledError(handle_.promise().error);
}

// A task that has already finished with a value (or nothing).
template <class T> Task<T> FromResult(T value) {
    co_return value;
}
Task<void> CompletedTask();
// A task that has already failed with `error`.
template <class T> Task<T> FromError(std::exception_ptr error) {
    co_await std::suspend_never{};
    std::rethrow_exception(error);
}

} // namespace engine

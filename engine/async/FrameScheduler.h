#pragma once
// The frame loop's waiting room for suspended awaitables. Engine::Step runs the update queue at
// step 7 (before OnUpdate) and the end-of-frame queue at step 11. Each run walks the entries that
// were registered before it began, in registration order; what registers meanwhile waits for the
// next run. An entry whose token is cancelled resumes with OperationCanceled at its turn.
// Main thread only. The process has one scheduler, owned by the Engine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace engine {

enum class DelayType { Scaled, Unscaled, Realtime };

namespace detail {

enum class WaitKind { NextFrame, EndOfFrame, Delay, Until };

struct WaitNode {
    WaitKind kind = WaitKind::NextFrame;
    DelayType delayType = DelayType::Scaled;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    std::function<bool()> predicate;
    CancellationToken token;
    std::coroutine_handle<> handle;
    std::int64_t registeredFrame = 0;
    bool cancelled = false;
    std::exception_ptr error; // a predicate that threw
    // Set while queued.
    std::vector<WaitNode*>* queue = nullptr;
    std::size_t index = 0;
};

class FrameScheduler {
public:
    FrameScheduler();
    ~FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // The engine's scheduler; ENGINE_ASSERTs when no Engine exists.
    static FrameScheduler& Current();
    static bool Exists();

    void Enqueue(WaitNode& node);
    static void Dequeue(WaitNode& node);

    // Called first thing in Engine::Step: a wait registered anywhere in the frame, step 1
    // included (before Time advances), belongs to it.
    void BeginFrame() { ++frame_; }
    void RunUpdate();     // step 7, before OnUpdate
    void RunEndOfFrame(); // step 11, first
    // Resumes every entry whose token is already cancelled (shutdown: cancellations delivered once).
    void DeliverCancellations();
    std::size_t PendingCount() const;

private:
    void Run(std::vector<WaitNode*>& queue, bool endOfFrame);
    static bool IsDue(WaitNode& node);
    static void Compact(std::vector<WaitNode*>& queue);
    std::vector<WaitNode*> update_;
    std::vector<WaitNode*> endOfFrame_;
    int running_ = 0;
    std::int64_t frame_ = 0; // the frame being run or, between frames, the last one
};

// The awaitable returned by NextFrame, WaitEndOfFrame, Delay and WaitUntil. It checks its token
// first, registers when it suspends and unregisters in its destructor (a destroyed frame leaves
// nothing behind). Never copy one that is suspended.
class WaitAwaiter {
public:
    explicit WaitAwaiter(WaitNode node) : node_(std::move(node)) {}
    WaitAwaiter(WaitAwaiter&& other) noexcept;
    WaitAwaiter(const WaitAwaiter&) = delete;
    ~WaitAwaiter();
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    WaitNode node_;
};

} // namespace detail
} // namespace engine

/*
 * Parks suspended coroutines in two queues and resumes them when their condition holds. An awaiter
 * owns its wait node and queues the node's address; a walk tests the node, unlinks it and resumes
 * the handle, after which await_resume turns a recorded cancellation or error into an exception.
 * Unlinking only nulls a slot, and the holes are squeezed out after the walk, so indices stay
 * valid while coroutines add and remove waits.
 */
#include "engine/async/FrameScheduler.h"

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

namespace {
FrameScheduler* current = nullptr;
} // namespace

FrameScheduler::FrameScheduler() {
    ENGINE_ASSERT(current == nullptr, "only one frame scheduler (one Engine) may exist");
    current = this;
}

FrameScheduler::~FrameScheduler() {
    for (auto* queue : {&update_, &endOfFrame_}) {
        for (auto* node : *queue) {
            if (node) {
                // Awaiters can outlive the scheduler; with a null queue their destructors skip
                // Dequeue's write into a vector that no longer exists.
                node->queue = nullptr;
            }
        }
        queue->clear();
    }
    current = nullptr;
}

FrameScheduler& FrameScheduler::Current() {
    ENGINE_ASSERT(current != nullptr, "a frame-loop wait needs a running Engine");
    return *current;
}

bool FrameScheduler::Exists() {
    return current != nullptr;
}

void FrameScheduler::Enqueue(WaitNode& node) {
    auto& queue = node.kind == WaitKind::EndOfFrame ? endOfFrame_ : update_;
    node.queue = &queue;
    // Lets Dequeue find the slot without a search; Compact must rewrite it whenever it moves an
    // entry.
    node.index = queue.size();
    node.registeredFrame = Current().frame_;
    queue.push_back(&node);
}

void FrameScheduler::Dequeue(WaitNode& node) {
    if (node.queue) {
        (*node.queue)[node.index] = nullptr;
        node.queue = nullptr;
    }
}

bool FrameScheduler::IsDue(WaitNode& node) {
    // Cancellation comes first, so it wins over a condition met at the same turn and the predicate
    // is not called.
    if (node.token.IsCancellationRequested()) {
        node.cancelled = true;
        return true;
    }
    switch (node.kind) {
    case WaitKind::NextFrame:
        return Current().frame_ > node.registeredFrame;
    case WaitKind::EndOfFrame:
        return true;
    case WaitKind::Delay:
        // The frame that registered the wait adds no time. With 0.05 seconds registered in frame
        // 10 and steps of 0.02, frames 11, 12 and 13 bring elapsed to 0.02, 0.04 and 0.06, so it
        // resumes in 13.
        if (Current().frame_ <= node.registeredFrame) {
            return false;
        }
        node.elapsed += node.delayType == DelayType::Scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime();
        return node.elapsed >= node.seconds;
    case WaitKind::Until:
        try {
            return node.predicate();
        } catch (...) {
            // Kept for await_resume, so the exception surfaces in the waiting coroutine instead of
            // breaking the walk for the other entries.
            node.error = std::current_exception();
            return true;
        }
    }
    return false;
}

void FrameScheduler::Run(std::vector<WaitNode*>& queue, bool endOfFrame) {
    (void)endOfFrame;
    ++running_;
    // Fixed up front so that waits added by resumed coroutines are left for the next run. Slots
    // are read by index because such an addition may reallocate the vector.
    const std::size_t count = queue.size();
    for (std::size_t i = 0; i < count; ++i) {
        WaitNode* node = queue[i];
        if (!node || !IsDue(*node)) {
            continue;
        }
        // Must precede Resume: the coroutine may finish and destroy the frame holding this node,
        // so the node is not touched afterwards.
        Dequeue(*node);
        Resume(node->handle);
    }
    --running_;
    // A nested walk leaves the holes alone, since compacting would shift entries under the outer
    // loop's index.
    if (running_ == 0) {
        Compact(queue);
    }
}

// Slides live entries down in order and updates their indices: A, null, B becomes A, B with B's
// index going from 2 to 1.
void FrameScheduler::Compact(std::vector<WaitNode*>& queue) {
    std::size_t write = 0;
    for (std::size_t read = 0; read < queue.size(); ++read) {
        if (WaitNode* node = queue[read]) {
            node->index = write;
            queue[write++] = node;
        }
    }
    queue.resize(write);
}

void FrameScheduler::RunUpdate() {
    Run(update_, false);
}
void FrameScheduler::RunEndOfFrame() {
    Run(endOfFrame_, true);
}

void FrameScheduler::DeliverCancellations() {
    ++running_;
    for (auto* queue : {&update_, &endOfFrame_}) {
        const std::size_t count = queue->size();
        for (std::size_t i = 0; i < count; ++i) {
            WaitNode* node = (*queue)[i];
            // Looks at the token alone rather than calling IsDue, which would advance delays and
            // run predicates.
            if (!node || !node->token.IsCancellationRequested()) {
                continue;
            }
            node->cancelled = true;
            Dequeue(*node);
            Resume(node->handle);
        }
    }
    --running_;
    Compact(update_);
    Compact(endOfFrame_);
}

std::size_t FrameScheduler::PendingCount() const {
    std::size_t count = 0;
    for (auto* node : update_) {
        // Null slots are waits already removed but not yet compacted, so the queue's size would
        // overstate the count.
        count += node != nullptr;
    }
    for (auto* node : endOfFrame_) {
        count += node != nullptr;
    }
    return count;
}

WaitAwaiter::WaitAwaiter(WaitAwaiter&& other) noexcept : node_(std::move(other.node_)) {
    // The queue stores the node's address, so moving a queued awaiter would leave the scheduler
    // pointing at the old object.
    ENGINE_ASSERT(node_.queue == nullptr, "a suspended wait was moved");
}

WaitAwaiter::~WaitAwaiter() {
    FrameScheduler::Dequeue(node_);
}

bool WaitAwaiter::await_ready() {
    if (node_.token.IsCancellationRequested()) {
        node_.cancelled = true;
        return true;
    }
    // Without a cancellation the coroutine suspends even if its condition already holds, so
    // WaitUntil with a true predicate still waits for a walk.
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    node_.handle = handle;
    FrameScheduler::Current().Enqueue(node_);
}

void WaitAwaiter::await_resume() {
    if (node_.cancelled) {
        throw OperationCanceled();
    }
    if (node_.error) {
        std::rethrow_exception(node_.error);
    }
}

} // namespace detail

namespace {
detail::WaitAwaiter Make(detail::WaitKind kind, CancellationToken token) {
    detail::WaitNode node;
    node.kind = kind;
    node.token = std::move(token);
    return detail::WaitAwaiter(std::move(node));
}
} // namespace

detail::WaitAwaiter NextFrame(CancellationToken token) {
    return Make(detail::WaitKind::NextFrame, std::move(token));
}

detail::WaitAwaiter WaitEndOfFrame(CancellationToken token) {
    return Make(detail::WaitKind::EndOfFrame, std::move(token));
}

detail::WaitAwaiter Delay(float seconds, CancellationToken token, DelayType type) {
    auto awaiter = detail::WaitNode{};
    awaiter.kind = detail::WaitKind::Delay;
    awaiter.delayType = type;
    awaiter.seconds = seconds;
    awaiter.token = std::move(token);
    return detail::WaitAwaiter(std::move(awaiter));
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    detail::WaitNode node;
    node.kind = detail::WaitKind::Until;
    node.predicate = std::move(predicate);
    node.token = std::move(token);
    return detail::WaitAwaiter(std::move(node));
}

detail::WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token) {
    // Only the result is negated; a predicate that throws still reaches the waiter as an error.
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, std::move(token));
}

} // namespace engine

/*
 * Keeps the registry of detached coroutine frames and decides when a stopped one may be destroyed.
 * Detach enters a frame under a fresh id, and the entry goes when the frame does. A stop destroys
 * the frame at once if no resumption is in progress; otherwise it marks the promise and queues the
 * id, and the outermost ResumeScope drains the queue as it closes. The counters and the queue are
 * plain globals without a lock, so all of this must stay on one thread.
 */
#include "engine/async/Task.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace engine {

namespace detail {

namespace {
struct DetachedFrame {
    std::coroutine_handle<> handle;
    PromiseBase* promise;
};
// Detached frames by detach order: destroyed at shutdown in that order.
std::map<std::uint64_t, DetachedFrame>& Detached() {
    static std::map<std::uint64_t, DetachedFrame> detached;
    return detached;
}
std::uint64_t nextDetachedId = 1;
int resumeDepth = 0;
int shutdownDepth = 0;
std::vector<std::uint64_t> pendingStops;

void DestroyNow(std::uint64_t id) {
    auto it = Detached().find(id);
    if (it == Detached().end()) {
        return;
    }
    auto handle = it->second.handle;
    // The entry goes first: destroying the frame runs ~PromiseBase, which erases by the same id
    // and then finds nothing left to remove.
    Detached().erase(it);
    handle.destroy();
}

void RunPendingStops() {
    while (!pendingStops.empty()) {
        // Destroying a frame runs destructors that may resume coroutines and so queue stops again;
        // the moved-out batch keeps this iteration valid.
        auto stops = std::move(pendingStops);
        pendingStops.clear();
        for (std::uint64_t id : stops) {
            DestroyNow(id);
        }
    }
}

// Frames left suspended by a test (its Engine gone, or none made) must not leak into the next one.
TestResetEntry detachedReset{"engine::Task detached frames", [] {
                                 pendingStops.clear();
                                 // Depth is zeroed before the frames go, so a stop requested by
                                 // their destructors acts at once instead of being queued.
                                 resumeDepth = 0;
                                 shutdownDepth = 0;
                                 DestroyDetachedFrames();
                             }};
} // namespace

PromiseBase::~PromiseBase() {
    if (detachedId != 0) {
        Detached().erase(detachedId);
    }
}

void PromiseBase::Detach(DetachMode mode, std::coroutine_handle<> self) {
    detachMode = mode;
    // Detaching again changes only the mode; ids count from 1, which leaves 0 to mean never
    // detached.
    if (detachedId == 0) {
        detachedId = nextDetachedId++;
        Detached().emplace(detachedId, DetachedFrame{self, this});
    }
}

void PromiseBase::ReportDetachedFailure() const {
    if (!error || observed) {
        return;
    }
    if (detachMode == DetachMode::Routine) {
        if (!IsShutdownCancellation(error)) {
            Log::Exception(error, "routine");
        }
    } else if (!IsCanceledError(error)) {
        Log::Exception(error, "unobserved task");
    }
}

bool IsCanceledError(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

ShutdownScope::ShutdownScope() {
    ++shutdownDepth;
}

ShutdownScope::~ShutdownScope() {
    --shutdownDepth;
}

bool IsShutdownCancellation(const std::exception_ptr& error) {
    return shutdownDepth > 0 && IsCanceledError(error);
}

std::size_t DestroyDetachedFrames() {
    std::size_t count = 0;
    auto& detached = Detached();
    // begin() is read afresh each round, because destructors may remove other frames or detach new
    // ones.
    while (!detached.empty()) {
        auto handle = detached.begin()->second.handle;
        detached.erase(detached.begin());
        handle.destroy();
        ++count;
    }
    return count;
}

std::size_t DetachedFrameCount() {
    return Detached().size();
}

ResumeScope::ResumeScope() {
    ++resumeDepth;
}

ResumeScope::~ResumeScope() {
    if (--resumeDepth == 0) {
        RunPendingStops();
    }
}

bool StopDetachedFrame(std::uint64_t id) {
    auto it = Detached().find(id);
    if (it == Detached().end()) {
        return false;
    }
    if (resumeDepth > 0) {
        // The caller may be running inside this frame (a routine deactivating its own object):
        // destroying it now would pull the stack from under it.
        if (!it->second.promise->stopped) {
            // The flag keeps a repeated stop from queuing the id twice, and tells FinalAwaiter to
            // leave the frame for the queue to destroy.
            it->second.promise->stopped = true;
            pendingStops.push_back(id);
        }
        return true;
    }
    DestroyNow(id);
    return true;
}

} // namespace detail

Task<void> CompletedTask() {
    co_return;
}

} // namespace engine

#include "engine/async/Task.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"

namespace engine {

namespace detail {

namespace {
// Detached frames by detach order: destroyed at shutdown in that order.
std::map<std::uint64_t, std::coroutine_handle<>>& Detached() {
    static std::map<std::uint64_t, std::coroutine_handle<>> detached;
    return detached;
}
std::uint64_t nextDetachedId = 1;
} // namespace

PromiseBase::~PromiseBase() {
    if (detachedId != 0) {
        Detached().erase(detachedId);
    }
}

void PromiseBase::Detach(DetachMode mode, std::coroutine_handle<> self) {
    detachMode = mode;
    if (detachedId == 0) {
        detachedId = nextDetachedId++;
        Detached().emplace(detachedId, self);
    }
}

void PromiseBase::ReportDetachedFailure() const {
    if (!error) {
        return;
    }
    if (detachMode == DetachMode::Routine) {
        Log::Exception(error, "routine");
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

std::size_t DestroyDetachedFrames() {
    std::size_t count = 0;
    auto& detached = Detached();
    while (!detached.empty()) {
        auto handle = detached.begin()->second;
        detached.erase(detached.begin());
        handle.destroy();
        ++count;
    }
    return count;
}

std::size_t DetachedFrameCount() { return Detached().size(); }

} // namespace detail

Task<void> CompletedTask() { co_return; }

} // namespace engine

/*
 * Joins void tasks by wrapping each in a detached item that reports to one shared outcome, which
 * the combined task awaits; with no tasks the outcome starts finished.
 */
#include "engine/async/WhenAll.h"

namespace engine {

namespace detail {

Task<void> WhenAllVoidItem(std::shared_ptr<WhenAllOutcome> outcome, Task<void> task) {
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    // Recorded outside the catch, since this may resume the waiter on the spot.
    outcome->Record(std::move(error));
}

} // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    auto outcome = std::make_shared<detail::WhenAllOutcome>(tasks.size());
    for (auto& task : tasks) {
        detail::WhenAllVoidItem(outcome, std::move(task)).Forget();
    }
    detail::WhenAllAwaiter awaiter(outcome);
    co_await awaiter;
    if (outcome->error) {
        std::rethrow_exception(outcome->error);
    }
}

} // namespace engine

#include "engine/async/WhenAll.h"

namespace engine {

namespace detail {

Task<void> WhenAllVoidItem(std::shared_ptr<WhenAllState<void>> state, Task<void> task) {
    std::exception_ptr error;
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    // A task that ends after the combined one has nobody left to tell.
    if (state->finished) {
        co_return;
    }
    if (error) {
        state->error = error;
        state->Finish();
        co_return;
    }
    if (--state->remaining == 0) {
        state->Finish();
    }
}

} // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    auto state = std::make_shared<detail::WhenAllState<void>>(tasks.size());
    state->finished = tasks.empty();
    for (auto& task : tasks) {
        detail::WhenAllVoidItem(state, std::move(task)).Forget();
    }
    detail::WhenAllAwaiter<void> awaiter(state);
    co_await awaiter;
    if (state->error) {
        std::rethrow_exception(state->error);
    }
}

} // namespace engine

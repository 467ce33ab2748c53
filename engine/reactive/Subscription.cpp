#include "engine/reactive/Subscription.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Take the new handle before running the old unsubscribe: that call may re-enter this object.
    // Self-assignment ends up holding its own handle and runs nothing.
    std::function<void()> previous = std::exchange(unsubscribe_, std::exchange(other.unsubscribe_, nullptr));
    if (previous) {
        previous();
    }
    return *this;
}

void Subscription::Dispose() {
    // Cleared before the call, so a Dispose re-entered from the unsubscribe is a no-op.
    std::function<void()> unsubscribe = std::exchange(unsubscribe_, nullptr);
    if (unsubscribe) {
        unsubscribe();
    }
}

} // namespace engine

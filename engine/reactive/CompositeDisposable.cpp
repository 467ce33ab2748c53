#include "engine/reactive/CompositeDisposable.h"

#include <utility>

namespace engine {

void CompositeDisposable::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    items_.push_back(std::move(subscription));
}

void CompositeDisposable::Add(std::function<void()> dispose) {
    Add(Subscription(std::move(dispose)));
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    // Each item leaves the vector before it runs: its unsubscribe may add to this bag (ended at once)
    // or call Dispose again (which carries on with the remaining items).
    while (!items_.empty()) {
        Subscription item = std::move(items_.back());
        items_.pop_back();
        item.Dispose();
    }
    items_ = std::vector<Subscription>();
}

} // namespace engine

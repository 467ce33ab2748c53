#pragma once
// A bag of subscriptions and cleanup callbacks that ends together: Dispose (or the destructor) ends
// the items newest first; an item added after Dispose is ended at once. Make it the owning class's
// LAST member, so it ends the subscriptions before the members their handlers use are destroyed.
#include "engine/reactive/Subscription.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    void Add(Subscription subscription);
    void Add(std::function<void()> dispose);
    // Idempotent; safe from inside an item's own disposal.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
    bool disposed_ = false;
};

} // namespace engine

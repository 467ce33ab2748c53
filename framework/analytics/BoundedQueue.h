#pragma once
// A first-in first-out queue with a capacity: each Enqueue beyond the capacity drops the oldest item
// (one at most per Enqueue, so lowering the capacity shrinks the queue only as new items arrive).
// The network monitor keeps its ping histories in two of these. Items are values owned here.
#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/core/Assert.h"

namespace KestrelFramework::Fw {

template <class T> class BoundedQueue {
public:
    using const_iterator = typename std::deque<T>::const_iterator;

    explicit BoundedQueue(std::int32_t capacity) : capacity_(capacity) {}

    void Enqueue(T item) {
        items_.push_back(std::move(item));
        if (static_cast<std::int64_t>(items_.size()) > capacity_) {
            items_.pop_front();
        }
    }
    // Taking from an empty queue is a caller's bug.
    T Dequeue() {
        ENGINE_ASSERT(!items_.empty(), "BoundedQueue::Dequeue: the queue is empty");
        T head = std::move(items_.front());
        items_.pop_front();
        return head;
    }
    const T& Peek() const {
        ENGINE_ASSERT(!items_.empty(), "BoundedQueue::Peek: the queue is empty");
        return items_.front();
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    std::int32_t Capacity() const { return capacity_; }
    // Removes nothing: the next Enqueue drops one item if the queue is over the new capacity.
    void SetCapacity(std::int32_t capacity) { capacity_ = capacity; }

    // Head to tail.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::deque<T> items_;
    std::int32_t capacity_;
};

} // namespace KestrelFramework::Fw

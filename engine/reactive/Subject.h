#pragma once
// A hot stream its owner pushes values into with OnNext. Notification is synchronous, re-entrant and
// depth-first, in subscription order: a walk delivers its own copy of the value to those subscribed
// when it began and still subscribed at their turn; a handler may unsubscribe anyone or dispose the
// subject; subscriptions made during a walk wait for the next one. Dispose completes the subscribers
// and makes later OnNext and Subscribe no-ops. Not copyable or movable; hand out `const Subject&` or
// AsObservable() as the read-only side.
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// The subscribers of one source, in subscription order. Slots live in a deque, so that a subscription
// made during a walk never moves the handler being called; a removal leaves a tombstone, and
// compaction waits until no walk is running, so a walk may iterate by index over stable slots without
// a snapshot. Owned through a shared_ptr: subscriptions hold it weakly, walks hold it strongly.
template <class T> class SubscriberList {
public:
    SubscriberList() = default;
    SubscriberList(const SubscriberList&) = delete;
    SubscriberList& operator=(const SubscriberList&) = delete;

    bool IsCompleted() const { return completed_; }
    bool HasSubscribers() const { return slots_.size() > dead_; }
    std::size_t SlotCount() const { return slots_.size(); }

    std::uint64_t Add(Handler<T> onNext, std::function<void()> onCompleted) {
        const std::uint64_t id = nextId_++;
        slots_.push_back(Slot{id, std::move(onNext), std::move(onCompleted), true});
        return id;
    }

    void Remove(std::uint64_t id) {
        // Ids grow with position and compaction keeps the order, so the slots stay sorted by id.
        auto it = std::lower_bound(slots_.begin(), slots_.end(), id,
                                   [](const Slot& slot, std::uint64_t key) { return slot.id < key; });
        if (it == slots_.end() || it->id != id || !it->alive) {
            return;
        }
        it->alive = false;
        ++dead_;
        if (walkDepth_ > 0) {
            // The handler may be the one running; it is released when the outermost walk ends.
            releasePending_ = true;
            return;
        }
        // Destroyed at the end of this call, once the list is consistent: their captures may
        // unsubscribe or notify from their destructors.
        Handler<T> onNext = std::exchange(it->onNext, nullptr);
        std::function<void()> onCompleted = std::exchange(it->onCompleted, nullptr);
        Trim();
    }

    // Walks the slots [begin, end) as they stood when the walk began.
    void Publish(const T& value, std::size_t begin = 0,
                 std::size_t end = std::numeric_limits<std::size_t>::max()) {
        if (completed_) {
            return;
        }
        WalkGuard guard(*this);
        end = std::min(end, slots_.size());
        for (std::size_t i = begin; i < end && !completed_; ++i) {
            Slot& slot = slots_[i];
            if (slot.alive && slot.onNext) {
                slot.onNext(value);
            }
        }
    }

    void Complete() {
        if (completed_) {
            return;
        }
        completed_ = true;
        WalkGuard guard(*this);
        const std::size_t end = slots_.size();
        for (std::size_t i = 0; i < end; ++i) {
            Slot& slot = slots_[i];
            if (!slot.alive) {
                continue;
            }
            slot.alive = false;
            ++dead_;
            releasePending_ = true;
            if (slot.onCompleted) {
                slot.onCompleted();
            }
        }
    }

    // The owner is going away: end every subscription without completing it.
    void Orphan() {
        completed_ = true;
        for (Slot& slot : slots_) {
            if (slot.alive) {
                slot.alive = false;
                ++dead_;
            }
        }
        if (walkDepth_ > 0) {
            releasePending_ = true;
            return;
        }
        std::deque<Slot> released;
        released.swap(slots_);
        dead_ = 0;
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler<T> onNext;
        std::function<void()> onCompleted;
        bool alive;
    };

    struct WalkGuard {
        explicit WalkGuard(SubscriberList& list) : list(list) { ++list.walkDepth_; }
        ~WalkGuard() {
            if (--list.walkDepth_ == 0 && list.releasePending_) {
                list.ReleaseDead();
            }
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;
        SubscriberList& list;
    };

    // Outside a walk, dead slots hold no handlers, so dropping them runs no user code.
    void Trim() {
        while (!slots_.empty() && !slots_.back().alive) {
            slots_.pop_back();
            --dead_;
        }
        while (!slots_.empty() && !slots_.front().alive) {
            slots_.pop_front();
            --dead_;
        }
        if (dead_ * 2 > slots_.size()) {
            slots_.erase(
                std::remove_if(slots_.begin(), slots_.end(), [](const Slot& slot) { return !slot.alive; }),
                slots_.end());
            dead_ = 0;
        }
    }

    // After the outermost walk: the slots that died during it still hold their handlers. The old
    // slots are destroyed only after the new list is in place, since destroying a handler may
    // re-enter this list.
    void ReleaseDead() {
        releasePending_ = false;
        std::deque<Slot> old;
        old.swap(slots_);
        for (Slot& slot : old) {
            if (slot.alive) {
                slots_.push_back(std::move(slot));
            }
        }
        dead_ = 0;
    }

    std::deque<Slot> slots_;
    std::size_t dead_ = 0;
    std::uint64_t nextId_ = 1;
    int walkDepth_ = 0;
    bool releasePending_ = false;
    bool completed_ = false;
};

template <class T>
Subscription Subscribe(const std::shared_ptr<SubscriberList<T>>& list, Handler<T> onNext,
                       std::function<void()> onCompleted) {
    if (list->IsCompleted()) {
        if (onCompleted) {
            onCompleted();
        }
        return {};
    }
    const std::uint64_t id = list->Add(std::move(onNext), std::move(onCompleted));
    return Subscription([weak = std::weak_ptr<SubscriberList<T>>(list), id] {
        if (auto alive = weak.lock()) {
            alive->Remove(id);
        }
    });
}

} // namespace detail

template <class T> class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // Ends the subscriptions without completing them; their later Dispose is a no-op.
    ~Subject() { state_->Orphan(); }

    void OnNext(T value) {
        if (!state_->HasSubscribers()) {
            return;
        }
        // A handler may destroy this subject; the walk keeps the list alive.
        std::shared_ptr<detail::SubscriberList<T>> state = state_;
        state->Publish(value);
    }
    // Both complete the subscribers (in subscription order) once; later OnNext is a no-op.
    void OnCompleted() { state_->Complete(); }
    void Dispose() { state_->Complete(); }
    bool IsDisposed() const { return state_->IsCompleted(); }
    bool HasSubscribers() const { return state_->HasSubscribers(); }

    // After Dispose: onCompleted runs at once and the returned subscription is empty.
    [[nodiscard]] Subscription Subscribe(Handler<T> onNext, std::function<void()> onCompleted = {}) const {
        return detail::Subscribe(state_, std::move(onNext), std::move(onCompleted));
    }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<detail::SubscriberList<T>>(state_)](
                                 Handler<T> onNext, std::function<void()> onCompleted) -> Subscription {
            if (auto state = weak.lock()) {
                return detail::Subscribe(state, std::move(onNext), std::move(onCompleted));
            }
            if (onCompleted) {
                onCompleted();
            }
            return {};
        });
    }

private:
    std::shared_ptr<detail::SubscriberList<T>> state_ = std::make_shared<detail::SubscriberList<T>>();
};

} // namespace engine

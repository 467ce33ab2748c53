#pragma once
// A code-only multicast callback: Add returns a Subscription that removes the handler when
// disposed; Invoke calls the handlers subscribed when it began and still subscribed at their turn,
// in subscription order. A handler may add or remove handlers, or invoke again (re-entrant).
#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"

namespace engine {

template <class... Args> class Callback {
public:
    Callback() : state_(std::make_shared<State>()) {}
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;

    [[nodiscard]] Subscription Add(std::function<void(Args...)> handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        state_->entries.push_back(entry);
        std::weak_ptr<State> weakState = state_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription([weakState, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) {
                return;
            }
            entry->alive = false;
            if (auto state = weakState.lock()) {
                std::erase(state->entries, entry);
            }
        });
    }
    void Invoke(Args... args) const {
        auto snapshot = state_->entries;
        for (const auto& entry : snapshot) {
            if (entry->alive) {
                entry->handler(args...);
            }
        }
    }
    std::size_t Count() const { return state_->entries.size(); }
    void Clear() {
        for (auto& entry : state_->entries) {
            entry->alive = false;
        }
        state_->entries.clear();
    }

private:
    struct Entry {
        std::function<void(Args...)> handler;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine

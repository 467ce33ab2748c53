#pragma once
// An event whose listeners a template builder binds when it assembles an object (the way a scene's
// author wires a button to a handler). Invoke calls the listeners in the order they were added,
// over a snapshot: a listener added while raising waits for the next Invoke.
#include <functional>
#include <vector>

namespace engine {

template <class... Args> class SceneEvent {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

} // namespace engine

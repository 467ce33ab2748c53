#pragma once
// The RAII handle a Subscribe returns: destroying or disposing it runs the unsubscribe once. Move-only;
// a move hands the unsubscribe over. Dispose is idempotent, safe inside the source's notification and
// after the source is gone (sources keep their side weakly). Keep several in a CompositeDisposable.
#include <functional>
#include <utility>

namespace engine {

class Component;

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept; // disposes what this held before
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Dispose(); }

    void Dispose();
    // Ends the subscription at owner's destruction, even if owner never ran OnCreate.
    void AddTo(Component& owner) &&;

private:
    std::function<void()> unsubscribe_;
};

} // namespace engine

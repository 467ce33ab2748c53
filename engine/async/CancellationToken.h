#pragma once
// Cooperative cancellation. A token is a cheap copy of shared state that outlives its source; a
// default token never fires. Register runs the callback inside Cancel(), or at once when the token
// is already cancelled; the returned Subscription unregisters it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/reactive/Subscription.h"

namespace engine {

namespace detail {
struct CancelState {
    bool cancelled = false;
    bool disposed = false;
    std::uint64_t nextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks; // in registration order
};
} // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    [[nodiscard]] Subscription Register(std::function<void()> callback) const;
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete; // its destructor does not cancel
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Idempotent; a no-op after Dispose. Callbacks run inside the call, over a snapshot, in
    // registration order; one that throws is logged and the others still run.
    void Cancel();
    void Dispose(); // idempotent; drops the callbacks, the token stays as it is
    // A source that is cancelled when any of the tokens is (or already is).
    static CancellationTokenSource CreateLinked(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<detail::CancelState> state_;
    std::vector<Subscription> links_;
};

} // namespace engine

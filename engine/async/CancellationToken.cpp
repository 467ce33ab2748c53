/*
 * Carries a one-shot cancel signal through a state block that a source shares with its tokens.
 * Register queues callbacks in that block, Cancel raises the flag and runs them, and Dispose
 * empties the list without firing. A linked source hooks a callback onto its parent tokens that
 * cancels the child's state.
 */
#include "engine/async/CancellationToken.h"

#include "engine/core/Log.h"

namespace engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceled();
    }
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    // Tested before disposed, so a state that was cancelled and then disposed still runs a late
    // callback at once.
    if (state_->cancelled) {
        callback();
        return {};
    }
    if (state_->disposed) {
        return {};
    }
    auto id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    // Weak, so an outstanding Subscription does not keep the state alive. The id still finds the
    // entry after earlier erasures have shifted positions.
    std::weak_ptr<detail::CancelState> weak = state_;
    return Subscription([weak, id] {
        if (auto state = weak.lock()) {
            auto& callbacks = state->callbacks;
            for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
                if (it->first == id) {
                    callbacks.erase(it);
                    return;
                }
            }
        }
    });
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

void CancellationTokenSource::Cancel() {
    if (!state_ || state_->cancelled || state_->disposed) {
        return;
    }
    // Raised before the callbacks run: one that calls Cancel again returns at the guard, and one
    // that registers another has it run immediately.
    state_->cancelled = true;
    auto callbacks = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception(), "a cancellation callback");
        }
    }
}

void CancellationTokenSource::Dispose() {
    if (!state_ || state_->disposed) {
        return;
    }
    state_->disposed = true;
    state_->callbacks.clear();
    links_.clear();
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancelState> weak = source.state_;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            source.Cancel();
            break;
        }
        source.links_.push_back(token.Register([weak] {
            if (auto state = weak.lock()) {
                // Borrowing the child's state lets the hook run Cancel even if the source object
                // itself has been moved since.
                CancellationTokenSource relay;
                relay.state_ = state;
                relay.Cancel();
                relay.state_.reset();
            }
        }));
    }
    return source;
}

} // namespace engine

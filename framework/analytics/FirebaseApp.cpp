#include "framework/analytics/FirebaseApp.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/analytics/LocalFirebaseClient.h"

namespace KestrelFramework::Fw {

std::vector<std::type_index> FirebaseApp::GetInstanceTypes() {
    return {std::type_index(typeid(FirebaseApp))};
}

void FirebaseApp::SetClient(std::shared_ptr<FirebaseClient> client) {
    ENGINE_ASSERT(client != nullptr, "FirebaseApp::SetClient: the client is null");
    client_ = std::move(client);
}

FirebaseClient& FirebaseApp::Client() {
    if (!client_) {
        client_ = std::make_shared<LocalFirebaseClient>();
    }
    return *client_;
}

void FirebaseApp::Initialize(Context&) {
    // The check answers on whatever thread the service likes; the flags and the log line are only
    // touched on the main thread, through the engine's hand-over queue. The continuation holds the
    // shared state, not the manager, so a late answer after the manager is gone is harmless.
    engine::Engine* engine = &engine::Engine::Current();
    std::shared_ptr<CheckState> state = state_;
    Client().CheckAndFixDependenciesAsync(
        [engine, state](std::optional<FirebaseClient::DependencyStatus> status, std::string error) {
            engine->PostToMainThread([state, status, error = std::move(error)] {
                OnDependencyCheckCompleted(*state, status, error);
            });
        });
    LogInstallationIdAsync().Forget();
}

void FirebaseApp::OnDependencyCheckCompleted(CheckState& state,
                                             std::optional<FirebaseClient::DependencyStatus> status,
                                             const std::string& error) {
    if (state.dependencyCheckCompleted.load(std::memory_order_acquire)) {
        return; // the answer is final: a second delivery changes nothing
    }
    const bool available = status == FirebaseClient::DependencyStatus::Available;
    // Written before the completed flag (release), read after it (acquire): whoever sees the check
    // completed sees its final answer.
    state.isAvailable.store(available, std::memory_order_relaxed);
    if (!status) {
        // A check that fails outright counts as "not available" instead of leaving every wait open.
        engine::Log::Error(std::string(kUnavailableLogPrefix) + "the dependency check failed: " + error);
    } else if (!available) {
        engine::Log::Error(std::string(kUnavailableLogPrefix) +
                           std::string(FirebaseClient::StatusName(*status)));
    }
    state.dependencyCheckCompleted.store(true, std::memory_order_release);
}

bool FirebaseApp::IsAvailable() const {
    return state_->isAvailable.load(std::memory_order_acquire);
}

engine::Task<bool> FirebaseApp::IsAvailableAsync() {
    std::shared_ptr<CheckState> state = state_;
    if (!state->dependencyCheckCompleted.load(std::memory_order_acquire)) {
        auto completed = [state] { return state->dependencyCheckCompleted.load(std::memory_order_acquire); };
        auto wait = engine::WaitUntil(completed, DestroyCancellationToken());
        bool cancelled = false;
        try {
            co_await wait;
        } catch (const engine::OperationCanceled&) {
            cancelled = true;
        }
        if (cancelled) {
            co_return false;
        }
    }
    co_return state->isAvailable.load(std::memory_order_acquire);
}

engine::Task<std::optional<std::string>> FirebaseApp::GetInstallationIdAsync() {
    auto availability = IsAvailableAsync();
    if (!co_await std::move(availability)) {
        co_return std::nullopt;
    }
    auto id = Client().GetIdAsync();
    std::string value = co_await std::move(id);
    co_return value;
}

engine::Task<void> FirebaseApp::LogInstallationIdAsync() {
    auto id = GetInstallationIdAsync();
    std::optional<std::string> value = co_await std::move(id);
    engine::Log::Debug(std::string(kInstallationIdLogPrefix) + value.value_or(std::string()));
}

void FirebaseApp::LogEvent(std::string eventName, Parameters parameters) {
    LogEventAsync(std::move(eventName), std::move(parameters)).Forget();
}

void FirebaseApp::LogEvent(std::string eventName, std::string key, std::string value) {
    LogSingleEventAsync(std::move(eventName), std::move(key), std::move(value)).Forget();
}

engine::Task<void> FirebaseApp::LogEventAsync(std::string eventName, Parameters parameters) {
    auto availability = IsAvailableAsync();
    if (!co_await std::move(availability)) {
        co_return;
    }
    std::vector<FirebaseClient::Parameter> list;
    list.reserve(parameters.Count());
    for (const auto& [key, value] : parameters) {
        list.push_back({key, value});
    }
    Client().LogEvent(eventName, list);
}

engine::Task<void> FirebaseApp::LogSingleEventAsync(std::string eventName, std::string key,
                                                    std::string value) {
    auto availability = IsAvailableAsync();
    if (!co_await std::move(availability)) {
        co_return;
    }
    Client().LogEvent(eventName, key, value);
}

} // namespace KestrelFramework::Fw

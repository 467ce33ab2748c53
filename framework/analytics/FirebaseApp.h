#pragma once
// The manager in front of the Firebase services: runs the dependency check once at start-up and
// holds every event, and the installation id, until the check has answered. Callers use it from the
// first frame on (list it before the analytics hub and the remote configuration). It owns its
// client: the local stand-in unless SetClient gave another before Initialize.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "framework/analytics/FirebaseClient.h"
#include "framework/core/ManagerBase.h"
#include "framework/util/OrderedDictionary.h"

namespace engine {
class Engine;
}

namespace KestrelFramework::Fw {

class FirebaseApp : public ManagerBase {
public:
    using Parameters = Ferro::OrderedDictionary<std::string, std::string>;

    static constexpr std::string_view kInstallationIdLogPrefix = "FirebaseApp: installation id: ";
    static constexpr std::string_view kUnavailableLogPrefix = "FirebaseApp: Firebase is not available: ";

    std::vector<std::type_index> GetInstanceTypes() override;
    // Starts the dependency check and the installation-id log line; returns at once.
    void Initialize(Context& context) override;

    bool IsAvailable() const;
    // At once when the check has answered; otherwise tested once per update walk. False when the
    // manager's object is destroyed while it waits.
    engine::Task<bool> IsAvailableAsync();
    // The installation id when Firebase is available, none otherwise.
    engine::Task<std::optional<std::string>> GetInstallationIdAsync();
    // Both return at once; the event goes out once Firebase is available and is dropped silently
    // when it is not. The map is the caller's copy and is read after the wait.
    void LogEvent(std::string eventName, Parameters parameters);
    void LogEvent(std::string eventName, std::string key, std::string value);

    // Replaces the client; only before Initialize.
    void SetClient(std::shared_ptr<FirebaseClient> client);
    FirebaseClient& Client();

private:
    // Shared with the check's continuation, which may outlive the manager.
    struct CheckState {
        std::atomic<bool> isAvailable{false};
        std::atomic<bool> dependencyCheckCompleted{false};
    };

    static void OnDependencyCheckCompleted(CheckState& state,
                                           std::optional<FirebaseClient::DependencyStatus> status,
                                           const std::string& error);
    engine::Task<void> LogEventAsync(std::string eventName, Parameters parameters);
    engine::Task<void> LogSingleEventAsync(std::string eventName, std::string key, std::string value);
    engine::Task<void> LogInstallationIdAsync();

    std::shared_ptr<FirebaseClient> client_;
    std::shared_ptr<CheckState> state_ = std::make_shared<CheckState>();
};

} // namespace KestrelFramework::Fw

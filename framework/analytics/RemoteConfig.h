#pragma once
// The Firebase remote configuration: once Firebase is available it fetches the server values (never
// an earlier fetch), activates them and follows real-time updates, then answers typed reads by key;
// until that start has succeeded every read answers none, and its state tells how the start ended.
// References the FirebaseApp listed before it; owns its client (the local stand-in unless SetClient
// gave another before Initialize). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "framework/analytics/RemoteConfigClient.h"
#include "framework/core/ManagerBase.h"

namespace KestrelFramework::Fw {

class FirebaseApp;

class RemoteConfig : public ManagerBase {
public:
    enum class RemoteConfigState : std::int32_t { None = 0, Initialized = 1, InitializeFailed = 2 };

    std::vector<std::type_index> GetInstanceTypes() override;
    // Takes the FirebaseApp; with one registered, starts the initialization and returns at once.
    // Without one the state stays None.
    void Initialize(Context& context) override;

    std::optional<bool> GetBool(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    std::optional<std::int64_t> GetLong(const std::string& key) const;
    std::optional<double> GetDouble(const std::string& key) const;
    std::optional<std::vector<std::uint8_t>> GetByteArray(const std::string& key) const;

    bool IsValid() const { return instance_ != nullptr; }
    bool IsReady() const { return state_ != RemoteConfigState::None; }
    bool IsInitialized() const { return state_ == RemoteConfigState::Initialized; }
    RemoteConfigState State() const { return state_; }
    std::int32_t GetErrorCode() const { return errorCode_; }
    const std::string& GetErrorMessage() const { return errorMessage_; }

    // Fetches and activates again when an instance is held; returns at once. A failure is logged
    // as the update routine's unhandled error; the state does not change.
    void UpdateRemoteConfigAsync();

    // Replaces the client; only before Initialize.
    void SetClient(std::shared_ptr<RemoteConfigClient> client);
    RemoteConfigClient& Client();

protected:
    void OnDestroy() override;

private:
    engine::Task<void> InitRemoteConfigAsync();
    engine::Task<void> UpdateAsync();
    void OnConfigUpdated(RemoteConfigClient::UpdateError error);

    engine::Ref<FirebaseApp> firebase_;
    std::shared_ptr<RemoteConfigClient> instance_; // held only after a successful start
    std::int32_t errorCode_ = 0;
    std::string errorMessage_;
    RemoteConfigState state_ = RemoteConfigState::None;
    std::shared_ptr<RemoteConfigClient> client_;
    engine::Subscription configUpdate_;
};

} // namespace KestrelFramework::Fw

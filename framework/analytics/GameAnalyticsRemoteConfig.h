#pragma once
// The GameAnalytics remote configs: typed reads by key with a default, which travels to the service
// as text (numbers in the invariant form), and every 30 s of scaled time the service's "updated"
// announcement. Reads answer none while the configs are not ready; an answer of the wrong kind logs
// one line and answers none. Owns its client (the local stand-in unless SetClient gave another before
// Initialize). Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "framework/analytics/GameAnalyticsRemoteConfigClient.h"
#include "framework/core/ManagerBase.h"

namespace KestrelFramework::Fw {

class GameAnalyticsRemoteConfig : public ManagerBase {
public:
    static constexpr float kRefreshIntervalSeconds = 30.0f;

    std::vector<std::type_index> GetInstanceTypes() override;
    // Starts the refresh routine on this manager's object.
    void Initialize(Context& context) override;

    std::optional<bool> GetBool(const std::string& key, bool defaultValue);
    std::optional<std::string> GetString(const std::string& key, const std::string& defaultValue);
    std::optional<std::int64_t> GetLong(const std::string& key, std::int64_t defaultValue);
    std::optional<double> GetDouble(const std::string& key, double defaultValue);

    // Replaces the client; only before Initialize.
    void SetClient(std::shared_ptr<GameAnalyticsRemoteConfigClient> client);
    GameAnalyticsRemoteConfigClient& Client();

private:
    engine::Task<void> RefreshRoutine(float interval);
    std::optional<std::string> ReadText(const std::string& key, const std::string& defaultText);

    std::shared_ptr<GameAnalyticsRemoteConfigClient> client_;
};

} // namespace KestrelFramework::Fw

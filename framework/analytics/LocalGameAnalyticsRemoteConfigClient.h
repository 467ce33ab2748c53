#pragma once
// The GameAnalytics remote-config stand-in of this machine: the "gameAnalytics" section of the local
// remote-configuration file (LocalRemoteConfigFile), read when the client is made and again at every
// RemoteConfigsUpdated(). Ready from the first read on. Main thread only.
#include <filesystem>
#include <map>
#include <string>

#include "framework/analytics/GameAnalyticsRemoteConfigClient.h"

namespace KestrelFramework::Fw {

class LocalGameAnalyticsRemoteConfigClient final : public GameAnalyticsRemoteConfigClient {
public:
    // Default: the shipped file under the assets root.
    explicit LocalGameAnalyticsRemoteConfigClient(std::filesystem::path file = {});

    bool IsRemoteConfigsReady() override { return true; }
    std::string GetRemoteConfigsValueAsString(const std::string& key,
                                              const std::string& defaultValue) override;
    void RemoteConfigsUpdated() override;

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

} // namespace KestrelFramework::Fw

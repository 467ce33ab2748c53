#pragma once
// The remote-config calls GameAnalyticsRemoteConfig makes into the GameAnalytics service: whether
// its remote configs are ready, a key's value as text with a default text, and the announcement that
// the remote configs were updated. LocalGameAnalyticsRemoteConfigClient is this machine's stand-in;
// tests use a recording fake. The GameAnalyticsRemoteConfig that holds a client owns it.
#include <string>

namespace KestrelFramework::Fw {

class GameAnalyticsRemoteConfigClient {
public:
    virtual ~GameAnalyticsRemoteConfigClient() = default;
    virtual bool IsRemoteConfigsReady() = 0;
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key,
                                                      const std::string& defaultValue) = 0;
    virtual void RemoteConfigsUpdated() = 0;
};

} // namespace KestrelFramework::Fw

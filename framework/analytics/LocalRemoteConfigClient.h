#pragma once
// The remote-configuration stand-in of this machine: FetchAsync reads the "firebase" section of the
// local file (LocalRemoteConfigFile), ActivateAsync makes the fetched values the active ones, and
// CheckForUpdate() re-reads the file and, when its values changed, fetches them and announces a good
// update, as the service does when its values change. It never fails. Main thread only.
#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "framework/analytics/RemoteConfigClient.h"

namespace KestrelFramework::Fw {

class LocalRemoteConfigClient final : public RemoteConfigClient {
public:
    // Default: the shipped file under the assets root.
    explicit LocalRemoteConfigClient(std::filesystem::path file = {});

    engine::Task<void> FetchAsync(double cacheExpirationSeconds) override;
    engine::Task<bool> ActivateAsync() override;
    engine::Subscription SubscribeConfigUpdate(UpdateHandler handler) override;
    RemoteConfigValue GetValue(const std::string& key) const override;

    // True when the file's values differ from the last fetch (the update was announced).
    bool CheckForUpdate();
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    engine::Callback<UpdateError> updated_;
};

} // namespace KestrelFramework::Fw

/*
 * Answers remote-config lookups from an in-memory copy of one file section, which changes only
 * when RemoteConfigsUpdated reads the file again.
 */
#include "framework/analytics/LocalGameAnalyticsRemoteConfigClient.h"

#include "framework/analytics/LocalRemoteConfigFile.h"

namespace KestrelFramework::Fw {

LocalGameAnalyticsRemoteConfigClient::LocalGameAnalyticsRemoteConfigClient(std::filesystem::path file)
    : file_(file.empty() ? LocalRemoteConfigFile::ShippedPath() : std::move(file)),
      values_(LocalRemoteConfigFile::Read(file_, LocalRemoteConfigFile::kGameAnalyticsSection)) {}

std::string
LocalGameAnalyticsRemoteConfigClient::GetRemoteConfigsValueAsString(const std::string& key,
                                                                    const std::string& defaultValue) {
    const auto found = values_.find(key);
    // A key present with an empty text returns that text, not the default.
    return found == values_.end() ? defaultValue : found->second;
}

void LocalGameAnalyticsRemoteConfigClient::RemoteConfigsUpdated() {
    // Replaces the whole map, so a key removed from the file falls back to its default.
    values_ = LocalRemoteConfigFile::Read(file_, LocalRemoteConfigFile::kGameAnalyticsSection);
}

} // namespace KestrelFramework::Fw

/*
 * Plays the remote-configuration service with two maps: fetched_ holds what was last read from the
 * file, active_ what GetValue serves. A fetch or CheckForUpdate fills only the first, so new
 * values stay invisible until ActivateAsync copies them over.
 */
#include "framework/analytics/LocalRemoteConfigClient.h"

#include "framework/analytics/LocalRemoteConfigFile.h"

namespace KestrelFramework::Fw {

std::string_view RemoteConfigClient::UpdateErrorName(UpdateError error) {
    switch (error) {
    case UpdateError::None:
        return "None";
    case UpdateError::InternalError:
        return "InternalError";
    case UpdateError::ServerError:
        return "ServerError";
    case UpdateError::NotFetched:
        return "NotFetched";
    case UpdateError::InvalidConfig:
        return "InvalidConfig";
    case UpdateError::Unavailable:
        return "Unavailable";
    case UpdateError::StreamError:
        return "StreamError";
    case UpdateError::Unauthenticated:
        return "Unauthenticated";
    }
    return "Unknown";
}

LocalRemoteConfigClient::LocalRemoteConfigClient(std::filesystem::path file)
    : file_(file.empty() ? LocalRemoteConfigFile::ShippedPath() : std::move(file)) {}

// The file is the server: every fetch reads it anew, whatever the cache expiration.
engine::Task<void> LocalRemoteConfigClient::FetchAsync(double) {
    fetched_ = LocalRemoteConfigFile::Read(file_, LocalRemoteConfigFile::kFirebaseSection);
    co_return;
}

engine::Task<bool> LocalRemoteConfigClient::ActivateAsync() {
    // Compared before the copy, since afterwards the maps are equal. A second activation without a
    // new fetch therefore answers false.
    const bool changed = active_ != fetched_;
    // Copied and not moved, because CheckForUpdate still compares the file with fetched_.
    active_ = fetched_;
    co_return changed;
}

engine::Subscription LocalRemoteConfigClient::SubscribeConfigUpdate(UpdateHandler handler) {
    return updated_.Add(std::move(handler));
}

RemoteConfigValue LocalRemoteConfigClient::GetValue(const std::string& key) const {
    const auto found = active_.find(key);
    // A key that is not active gives a default-constructed value, even if it has already been
    // fetched.
    return found == active_.end() ? RemoteConfigValue() : RemoteConfigValue(found->second);
}

bool LocalRemoteConfigClient::CheckForUpdate() {
    auto values = LocalRemoteConfigFile::Read(file_, LocalRemoteConfigFile::kFirebaseSection);
    // The comparison is with the last fetch, not the active values, so one change is announced
    // once even if nobody activates it.
    if (values == fetched_) {
        return false;
    }
    // Stored before the handlers run, so that a handler which activates gets the new values.
    fetched_ = std::move(values);
    updated_.Invoke(UpdateError::None);
    return true;
}

} // namespace KestrelFramework::Fw

#pragma once
// The calls RemoteConfig makes into the Firebase remote-configuration service: fetch (with a cache
// expiration), activate, the real-time update notification and reading a value by key.
// LocalRemoteConfigClient is this machine's stand-in; tests hand RemoteConfig a recording fake.
// The RemoteConfig that holds a client owns it; a subscription ends when it is disposed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "framework/analytics/RemoteConfigValue.h"

namespace KestrelFramework::Fw {

class RemoteConfigClient {
public:
    // The error value a config update carries; None means the update is good.
    enum class UpdateError : std::int32_t {
        None = 0,
        InternalError,
        ServerError,
        NotFetched,
        InvalidConfig,
        Unavailable,
        StreamError,
        Unauthenticated
    };
    static std::string_view UpdateErrorName(UpdateError error);

    using UpdateHandler = std::function<void(UpdateError error)>;

    virtual ~RemoteConfigClient() = default;
    // Both fault with FirebaseError when the service reports one.
    virtual engine::Task<void> FetchAsync(double cacheExpirationSeconds) = 0;
    virtual engine::Task<bool> ActivateAsync() = 0;
    [[nodiscard]] virtual engine::Subscription SubscribeConfigUpdate(UpdateHandler handler) = 0;
    // The active value of the key; the empty value when the key is unknown.
    virtual RemoteConfigValue GetValue(const std::string& key) const = 0;
};

} // namespace KestrelFramework::Fw

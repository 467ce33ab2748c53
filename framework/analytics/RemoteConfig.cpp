#include "framework/analytics/RemoteConfig.h"

#include <exception>

#include "engine/core/Log.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/FirebaseError.h"
#include "framework/analytics/LocalRemoteConfigClient.h"
#include "framework/core/Context.h"

namespace KestrelFramework::Fw {

std::vector<std::type_index> RemoteConfig::GetInstanceTypes() {
    return {std::type_index(typeid(RemoteConfig))};
}

void RemoteConfig::SetClient(std::shared_ptr<RemoteConfigClient> client) {
    client_ = std::move(client);
}

RemoteConfigClient& RemoteConfig::Client() {
    if (!client_) {
        client_ = std::make_shared<LocalRemoteConfigClient>();
    }
    return *client_;
}

void RemoteConfig::Initialize(Context& context) {
    FirebaseApp* firebase = context.GetManager<FirebaseApp>();
    if (!firebase) {
        return;
    }
    firebase_ = engine::Ref<FirebaseApp>(*firebase);
    Client();
    InitRemoteConfigAsync().Forget();
}

engine::Task<void> RemoteConfig::InitRemoteConfigAsync() {
    if (state_ == RemoteConfigState::Initialized) {
        co_return;
    }
    try {
        FirebaseApp* firebase = firebase_.Get();
        bool available = false;
        if (firebase) {
            available = co_await firebase->IsAvailableAsync();
        }
        if (available) {
            std::shared_ptr<RemoteConfigClient> instance = client_;
            // A zero cache expiration: the values always come from the server.
            co_await instance->FetchAsync(0.0);
            co_await instance->ActivateAsync();
            configUpdate_ = instance->SubscribeConfigUpdate(
                [this](RemoteConfigClient::UpdateError error) { OnConfigUpdated(error); });
            instance_ = std::move(instance);
            state_ = RemoteConfigState::Initialized;
        }
    } catch (const FirebaseError& error) {
        errorCode_ = error.ErrorCode();
        errorMessage_ = error.Message();
        engine::Log::Error("RemoteConfig: initialization failed with Firebase error " +
                               std::to_string(errorCode_) + ": " + errorMessage_,
                           this);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what(), this);
    } catch (...) {
        engine::Log::Error("", this);
    }
    if (state_ == RemoteConfigState::None) {
        state_ = RemoteConfigState::InitializeFailed;
    }
}

void RemoteConfig::OnConfigUpdated(RemoteConfigClient::UpdateError error) {
    if (error == RemoteConfigClient::UpdateError::None) {
        if (instance_) {
            instance_->ActivateAsync().Forget();
        }
        return;
    }
    engine::Log::Info("RemoteConfig: config update failed: " +
                          std::string(RemoteConfigClient::UpdateErrorName(error)),
                      this);
}

void RemoteConfig::UpdateRemoteConfigAsync() {
    if (instance_) {
        UpdateAsync().ForgetAsRoutine();
    }
}

engine::Task<void> RemoteConfig::UpdateAsync() {
    std::shared_ptr<RemoteConfigClient> instance = instance_;
    co_await instance->FetchAsync(0.0);
    co_await instance->ActivateAsync();
}

void RemoteConfig::OnDestroy() {
    if (instance_) {
        configUpdate_.Dispose();
    }
}

std::optional<bool> RemoteConfig::GetBool(const std::string& key) const {
    if (!instance_) {
        return std::nullopt;
    }
    return instance_->GetValue(key).BooleanValue();
}

std::optional<std::string> RemoteConfig::GetString(const std::string& key) const {
    if (!instance_) {
        return std::nullopt;
    }
    return instance_->GetValue(key).StringValue();
}

std::optional<std::int64_t> RemoteConfig::GetLong(const std::string& key) const {
    if (!instance_) {
        return std::nullopt;
    }
    return instance_->GetValue(key).LongValue();
}

std::optional<double> RemoteConfig::GetDouble(const std::string& key) const {
    if (!instance_) {
        return std::nullopt;
    }
    return instance_->GetValue(key).DoubleValue();
}

std::optional<std::vector<std::uint8_t>> RemoteConfig::GetByteArray(const std::string& key) const {
    if (!instance_) {
        return std::nullopt;
    }
    return instance_->GetValue(key).ByteArrayValue();
}

} // namespace KestrelFramework::Fw

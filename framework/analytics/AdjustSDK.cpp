/*
 * Turns named events into token-based calls on a client. Init puts the settings in one
 * process-wide slot and starts this instance's client; SendEvent then finds the token through
 * TryGetToken, shapes the parameters and passes the event on. Because the slot is shared, an Init
 * on one instance changes the tokens and layout used by the others too, but starts only its own
 * client. Init has to run before the first event.
 */
#include "framework/analytics/AdjustSDK.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/Json.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "framework/analytics/LocalAdjustClient.h"

namespace KestrelFramework::Fw {

namespace {

// A function-local static is built on first use, so the slot does not depend on the initialisation
// order of other source files.
std::optional<AdjustSDKSettings>& SettingsSlot() {
    static std::optional<AdjustSDKSettings> settings;
    return settings;
}

engine::TestResetEntry resetSettings{"AdjustSDK settings", [] { SettingsSlot().reset(); }};

} // namespace

AdjustSDK::AdjustSDK() : AdjustSDK(std::make_shared<LocalAdjustClient>()) {}

AdjustSDK::AdjustSDK(std::shared_ptr<AdjustClient> client) : client_(std::move(client)) {
    ENGINE_ASSERT(client_ != nullptr, "AdjustSDK: the client is null");
}

const std::optional<AdjustSDKSettings>& AdjustSDK::Settings() {
    return SettingsSlot();
}

void AdjustSDK::Init(AdjustSDKSettings settings) {
    // Stored first because the configuration reads its token back from the slot; the parameter is
    // moved from and must not be read below.
    SettingsSlot() = std::move(settings);
    engine::Log::Info("AdjustSDK.Init(): Start");
    AdjustClient::Config config;
    config.appToken = SettingsSlot()->AdjustAppToken;
    config.environment = AdjustClient::Environment::Production;
    config.allowSuppressLogLevel = false;
    // The settings' own level is carried but not applied: the service always starts at Info.
    config.logLevel = AdjustSDKSettings::LogLevel::Info;
    config.launchDeferredDeeplink = true;
    config.adServicesAttribution = true;
    config.advertisingIdReading = true;
    config.skanAttribution = true;
    engine::Log::Info(fmt::format("AdjustSDK.Init(): {}, {}",
                                  AdjustClient::EnvironmentName(config.environment),
                                  AdjustSDKSettings::LogLevelName(config.logLevel)));
    client_->InitSdk(config);
    engine::Log::Info("AdjustSDK.Init(): End");
}

bool AdjustSDK::TryGetToken(std::string_view eventName, std::string& token) {
    // Cleared up front so that an early return cannot leave a token from an earlier call in the
    // caller's string.
    token.clear();
    if (!SettingsSlot()) {
        engine::Log::Error("AdjustSDK: Settings is null.");
        return false;
    }
    if (eventName.empty()) {
        engine::Log::Error("AdjustSDK: eventName is null or empty.");
        return false;
    }
    return SettingsSlot()->AdjustEventTokens.TryGetValue(std::string(eventName), token);
}

std::string AdjustSDK::DictionaryToJson(const Parameters& dict) {
    // Built as a JSON object so that a quote or backslash in a value cannot break the text; the
    // writer never throws and keeps UTF-8 as it is.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dict) {
        object[key] = value;
    }
    return engine::Json::Dump(object);
}

void AdjustSDK::SendEvent(const std::string& eventName, const Parameters& data) {
    std::string token;
    // Leaving here means that a name without a token never reaches the client.
    if (!TryGetToken(eventName, token)) {
        return;
    }
    AdjustClient::Event event(token);
    // With level=3 and mode=hard, the separate layout adds two callback parameters; the other adds
    // one, event_content, holding {"level":"3","mode":"hard"}.
    if (SettingsSlot()->AdjustEventLogColumnSeparate) {
        for (const auto& [key, value] : data) {
            event.AddCallbackParameter(key, value);
        }
    } else {
        event.AddCallbackParameter(std::string(EventContentName), DictionaryToJson(data));
    }
    client_->TrackEvent(event);
}

void AdjustSDK::SendEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    Parameters data;
    data[key] = value;
    SendEvent(eventName, data);
}

} // namespace KestrelFramework::Fw

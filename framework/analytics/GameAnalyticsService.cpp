/*
 * Loading and starting are separate tasks that meet only in the shared LoadState: LoadAsync
 * records success or failure there, and InitializeAsync waits for either before it starts the
 * client or throws. LoadServiceObject therefore has to be called as well, or the wait can end only
 * by cancellation. Events bypass this state and go straight to the client.
 */
#include "framework/analytics/GameAnalyticsService.h"

#include <exception>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/FrameworkAssets.h"
#include "framework/analytics/LocalGameAnalyticsClient.h"
#include "framework/platform/ImpressionListenerPlatform.h"

namespace KestrelFramework::Fw {

GameAnalyticsService::GameAnalyticsService()
    : GameAnalyticsService(std::make_shared<LocalGameAnalyticsClient>()) {}

GameAnalyticsService::GameAnalyticsService(std::shared_ptr<GameAnalyticsClient> client)
    : client_(std::move(client)) {
    ENGINE_ASSERT(client_ != nullptr, "GameAnalyticsService: the client is null");
}

bool GameAnalyticsService::IsServiceObjectLoaded() const {
    return state_->loaded;
}
bool GameAnalyticsService::IsServiceObjectFailed() const {
    return state_->failed;
}

void GameAnalyticsService::LoadServiceObject() {
    // Meant to be called once: each call runs a load of its own and puts another instance into the
    // scene.
    LoadAsync(state_).Forget();
}

engine::Task<void> GameAnalyticsService::LoadAsync(std::shared_ptr<LoadState> state) {
    const std::string address(FrameworkAssets::kGameAnalyticsAddress);
    auto load = engine::Assets::LoadAsync<engine::ObjectTemplate>(address);
    std::shared_ptr<engine::ObjectTemplate> objectTemplate;
    std::string failure;
    try {
        objectTemplate = co_await std::move(load);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // A load that yields null without throwing ends here too; the log line then has no reason
    // after the colon.
    if (!objectTemplate) {
        // Remembered, so the start-up wait ends with an error instead of lasting for ever.
        state->failed = true;
        engine::Log::Error("GameAnalyticsService: the service object did not load: " + failure);
        co_return;
    }
    engine::SceneObject* instance = objectTemplate->Instantiate();
    engine::Assets::Release(address); // the instance stays; the template is not needed again
    if (!instance) {
        state->failed = true;
        engine::Log::Error("GameAnalyticsService: the service object could not be instantiated");
        co_return;
    }
    state->loaded = true;
}

engine::Task<void> GameAnalyticsService::InitializeAsync(engine::CancellationToken cancellation) {
    // The static coroutine gets its own copies of both pointers, so it touches no member after its
    // wait and stays valid if the service is destroyed meanwhile.
    return InitializeAsync(state_, client_, std::move(cancellation));
}

engine::Task<void> GameAnalyticsService::InitializeAsync(std::shared_ptr<LoadState> state,
                                                         std::shared_ptr<GameAnalyticsClient> client,
                                                         engine::CancellationToken cancellation) {
    // Tested before the flags, so a token that has already fired stops the start even when the
    // object is loaded.
    cancellation.ThrowIfCancellationRequested();
    if (!state->loaded && !state->failed) {
        auto settled = [state] { return state->loaded || state->failed; };
        auto wait = engine::WaitUntil(settled, cancellation);
        co_await wait;
    }
    // One of the flags is set by now, so "not loaded" means the load failed. Throwing here keeps
    // the client and the impression listener from being started.
    if (!state->loaded) {
        throw engine::Error(
            "GameAnalyticsService: the service object could not be loaded, the service is not started");
    }
    client->Initialize();
    ImpressionListenerPlatform::SetupImpressionListener();
}

void GameAnalyticsService::SendEvent(const std::string& eventName, const Parameters& parameters) {
    GameAnalyticsClient::CustomFields fields;
    for (const auto& [key, value] : parameters) {
        // Each text becomes a JSON string and is not interpreted: "3" stays the string "3", not
        // the number 3.
        fields[key] = value;
    }
    client_->NewDesignEvent(eventName, fields, false);
}

void GameAnalyticsService::SendEvent(const std::string& eventName, const std::string& key,
                                     const std::string& value) {
    GameAnalyticsClient::CustomFields fields;
    fields[key] = value;
    client_->NewDesignEvent(eventName, fields, false);
}

} // namespace KestrelFramework::Fw

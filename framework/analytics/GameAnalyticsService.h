#pragma once
// The wrapper of the GameAnalytics service: puts the service's object template into the active
// scene, starts the service once that object exists, and turns events into design events whose
// custom fields are the event's text parameters. A plain object: the analytics hub creates and owns
// the one instance; it owns its client (the local stand-in unless one is given).
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "framework/analytics/GameAnalyticsClient.h"
#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Fw {

class GameAnalyticsService {
public:
    using Parameters = Ferro::OrderedDictionary<std::string, std::string>;

    GameAnalyticsService();
    explicit GameAnalyticsService(std::shared_ptr<GameAnalyticsClient> client);

    // Starts loading the service object (FrameworkAssets::kGameAnalyticsAddress); returns at once.
    // When it loads it is instantiated at the root of the active scene and the handle released; when
    // it cannot, one error line is written and InitializeAsync ends with an engine::Error.
    void LoadServiceObject();
    bool IsServiceObjectLoaded() const;
    bool IsServiceObjectFailed() const;

    // Waits for the service object (once per update walk; at once when it is there), then starts the
    // service. OperationCanceled when `cancellation` fires first or has fired already.
    engine::Task<void> InitializeAsync(engine::CancellationToken cancellation);

    // Neither waits for the start: events go to the service as they come.
    void SendEvent(const std::string& eventName, const Parameters& parameters);
    void SendEvent(const std::string& eventName, const std::string& key, const std::string& value);

    GameAnalyticsClient& Client() { return *client_; }

private:
    // Shared with the load routine, which may finish after the service is gone.
    struct LoadState {
        bool loaded = false;
        bool failed = false;
    };
    static engine::Task<void> LoadAsync(std::shared_ptr<LoadState> state);
    static engine::Task<void> InitializeAsync(std::shared_ptr<LoadState> state,
                                              std::shared_ptr<GameAnalyticsClient> client,
                                              engine::CancellationToken cancellation);

    std::shared_ptr<GameAnalyticsClient> client_;
    std::shared_ptr<LoadState> state_ = std::make_shared<LoadState>();
};

} // namespace KestrelFramework::Fw

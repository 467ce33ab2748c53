#pragma once
// The reachability watcher: pings a public resolver over and over (its secondary address when the
// primary gets no answer within 4 s of scaled time), keeping the times of the last five answered
// cycles and the results of the last three. The routine runs while the manager's object is active,
// polling at the end of each frame. Owns its pinger (the local stand-in unless SetPinger gave another
// before Initialize). Main thread only.
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "framework/analytics/BoundedQueue.h"
#include "framework/analytics/IPinger.h"
#include "framework/core/ManagerBase.h"

namespace KestrelFramework::Fw {

class NetworkManager : public ManagerBase {
public:
    // A public DNS resolver's primary and secondary address; only the pinger sees them.
    static constexpr std::string_view kPrimaryTarget = "1.1.1.1";
    static constexpr std::string_view kSecondaryTarget = "1.0.0.1";
    static constexpr float kTimeoutSeconds = 4.0f;
    static constexpr float kCyclePauseSeconds = 1.0f;

    std::vector<std::type_index> GetInstanceTypes() override;
    // Starts the ping routine on this manager's object.
    void Initialize(Context& context) override;

    // The latest cycle got an answer.
    bool IsNetworkConnected() const { return isNetworkConnected_; }
    // Mean of the answered cycles' times (ms), -1 before any; Ping is the same figure.
    float ConfirmedPing() const;
    float Ping() const { return ConfirmedPing(); }
    // Mean of the last cycles' results, an unanswered cycle counting 0; -1 before any cycle.
    float MeasuredPing() const;
    bool IsNetworkPersistent() const { return MeasuredPing() > 0.0f; }

    const BoundedQueue<float>& ConfirmedPings() const { return confirmedPings; }
    const BoundedQueue<float>& MeasuredPings() const { return measuredPings; }

    // Replaces the pinger; only before Initialize.
    void SetPinger(std::shared_ptr<IPinger> pinger);

private:
    engine::Task<void> PingRoutine();

    bool isNetworkConnected_ = false;
    BoundedQueue<float> confirmedPings{5};
    BoundedQueue<float> measuredPings{3};
    std::shared_ptr<IPinger> pinger_;
};

} // namespace KestrelFramework::Fw

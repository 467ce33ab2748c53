#include "framework/analytics/NetworkManager.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "framework/analytics/LocalPinger.h"

namespace KestrelFramework::Fw {

namespace {
float Mean(const BoundedQueue<float>& queue) {
    if (queue.Count() == 0) {
        return -1.0f;
    }
    float sum = 0.0f;
    for (float item : queue) {
        sum += item;
    }
    return sum / static_cast<float>(queue.Count());
}
} // namespace

std::vector<std::type_index> NetworkManager::GetInstanceTypes() {
    return {std::type_index(typeid(NetworkManager))};
}

void NetworkManager::SetPinger(std::shared_ptr<IPinger> pinger) {
    pinger_ = std::move(pinger);
}

void NetworkManager::Initialize(Context&) {
    if (!pinger_) {
        pinger_ = std::make_shared<LocalPinger>();
    }
    StartRoutine(PingRoutine());
}

float NetworkManager::ConfirmedPing() const {
    return Mean(confirmedPings);
}

float NetworkManager::MeasuredPing() const {
    return Mean(measuredPings);
}

// One cycle per turn of the loop; the routine's frame is destroyed with the object's deactivation,
// which is what ends it.
engine::Task<void> NetworkManager::PingRoutine() {
    for (;;) {
        std::unique_ptr<IPinger::Operation> ping = pinger_->StartPing(std::string(kPrimaryTarget));
        float start = engine::Time::TimeSinceStart();
        // The time-out runs on scaled time, so it stands still at scale 0; an answer still ends it.
        auto waiting = [&ping, &start] {
            return !ping->IsDone() && engine::Time::TimeSinceStart() - start <= kTimeoutSeconds;
        };
        while (waiting()) {
            co_await engine::WaitEndOfFrame();
        }
        if (!ping->IsDone() || ping->Time() < 0) {
            ping = pinger_->StartPing(std::string(kSecondaryTarget));
            start = engine::Time::TimeSinceStart();
            while (waiting()) {
                co_await engine::WaitEndOfFrame();
            }
        }
        const int time = ping->Time();
        measuredPings.Enqueue(time == -1 ? 0.0f : static_cast<float>(time));
        if (ping->IsDone()) {
            isNetworkConnected_ = time >= 0;
            if (time >= 0) {
                confirmedPings.Enqueue(static_cast<float>(time));
            }
        } else {
            isNetworkConnected_ = false;
        }
        co_await engine::Delay(kCyclePauseSeconds);
    }
}

} // namespace KestrelFramework::Fw

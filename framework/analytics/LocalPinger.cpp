/*
 * Simulates pings by comparing the frame clock with a start time. LocalPinger copies its current
 * settings into each LocalPing, which then answers by itself.
 */
#include "framework/analytics/LocalPinger.h"

#include <cmath>

#include "engine/core/Time.h"

namespace KestrelFramework::Fw {

namespace {

// Done is judged against the frame clock, so a fixed-delta run answers on a known frame.
class LocalPing final : public IPinger::Operation {
public:
    LocalPing(float answerSeconds, bool reachable)
        : start_(engine::Time::UnscaledTimeSinceStart()), answerSeconds_(answerSeconds),
          reachable_(reachable) {}

    bool IsDone() const override { return engine::Time::UnscaledTimeSinceStart() - start_ >= answerSeconds_; }
    int Time() const override {
        // An unreachable ping also becomes done after the answer time; only the -1 here tells it
        // apart from a reply.
        if (!IsDone() || !reachable_) {
            return -1;
        }
        // Rounded because 0.02f is stored slightly below 0.02: times 1000 it is just under 20,
        // which a plain cast would cut to 19.
        return static_cast<int>(std::lround(static_cast<double>(answerSeconds_) * 1000.0));
    }

private:
    float start_;
    float answerSeconds_;
    bool reachable_;
};

} // namespace

LocalPinger::LocalPinger(float answerSeconds, bool reachable)
    : answerSeconds_(answerSeconds), reachable_(reachable) {}

std::unique_ptr<IPinger::Operation> LocalPinger::StartPing(const std::string&) {
    return std::make_unique<LocalPing>(answerSeconds_, reachable_);
}

} // namespace KestrelFramework::Fw

#pragma once
// The stand-in ping of this machine: it opens no socket and sends nothing. Every ping, whatever its
// address, is done once the configured answer time has passed on the frame clock (unscaled time, as
// a real echo runs beside the game's time scale), answering that time in whole milliseconds, or -1
// when set unreachable. Main thread only; each operation is owned by whoever started it.
#include <memory>
#include <string>

#include "framework/analytics/IPinger.h"

namespace KestrelFramework::Fw {

class LocalPinger final : public IPinger {
public:
    static constexpr float kDefaultAnswerSeconds = 0.02f;

    explicit LocalPinger(float answerSeconds = kDefaultAnswerSeconds, bool reachable = true);

    // Applies to pings started afterwards.
    void SetAnswerSeconds(float seconds) { answerSeconds_ = seconds; }
    void SetReachable(bool reachable) { reachable_ = reachable; }
    float AnswerSeconds() const { return answerSeconds_; }
    bool Reachable() const { return reachable_; }

    std::unique_ptr<Operation> StartPing(const std::string& address) override;

private:
    float answerSeconds_;
    bool reachable_;
};

} // namespace KestrelFramework::Fw

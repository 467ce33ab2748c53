#pragma once
// Would hand each paid event of an ad unit (the unit and the event's JSON data) to analytics.
// No such feed runs on this platform: the operation neither stores nor calls the callback.
#include <functional>
#include <string>

namespace KestrelFramework::Fw {

class PaidEventRevenueIntegration {
public:
    using Callback = std::function<void(const std::string& adUnitId, const std::string& impressionData)>;

    static void ListenForPaidEvents(const Callback&) {}
};

} // namespace KestrelFramework::Fw

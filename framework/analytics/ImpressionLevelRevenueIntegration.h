#pragma once
// Would hand the revenue of each impression, by ad unit and with its JSON data, to analytics.
// No such feed runs on this platform: the operation neither stores nor calls the callback.
#include <functional>
#include <string>

namespace KestrelFramework::Fw {

class ImpressionLevelRevenueIntegration {
public:
    using Callback = std::function<void(const std::string& adUnitId, const std::string& impressionData)>;

    static void ListenForImpressions(const Callback&) {}
};

} // namespace KestrelFramework::Fw

#pragma once
// Would hand the impressions of each ad network (its name and the impression's JSON data) to analytics.
// No such feed runs on this platform: the operation neither stores nor calls the callback.
#include <functional>
#include <string>

namespace KestrelFramework::Fw {

class NetworkImpressionIntegration {
public:
    using Callback = std::function<void(const std::string& networkName, const std::string& impressionData)>;

    static void ListenForImpressions(const Callback&) {}
};

} // namespace KestrelFramework::Fw

#pragma once
// Would hand the impression data of waterfall-filled ads (one JSON text each) to analytics.
// No such feed runs on this platform: the operation neither stores nor calls the callback.
#include <functional>
#include <string>

namespace KestrelFramework::Fw {

class WaterfallImpressionIntegration {
public:
    using Callback = std::function<void(const std::string& impressionData)>;

    static void ListenForImpressions(const Callback&) {}
};

} // namespace KestrelFramework::Fw

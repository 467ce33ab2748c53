#pragma once
// Would hand the in-app bidding auction's won-impression data (one JSON text each) to analytics.
// No such feed runs on this platform: the operation neither stores nor calls the callback.
#include <functional>
#include <string>

namespace KestrelFramework::Fw {

class BiddingImpressionIntegration {
public:
    using Callback = std::function<void(const std::string& impressionData)>;

    static void ListenForImpressions(const Callback&) {}
};

} // namespace KestrelFramework::Fw

#pragma once
// Would hand the mediation layer's impression data (one JSON text per impression) to analytics.
// No such feed runs on this platform: the operation neither stores nor calls the callback.
#include <functional>
#include <string>

namespace KestrelFramework::Fw {

class MediationImpressionIntegration {
public:
    using Callback = std::function<void(const std::string& impressionData)>;

    static void ListenForImpressions(const Callback&) {}
};

} // namespace KestrelFramework::Fw

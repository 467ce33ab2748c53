#pragma once
// Would hand the impression data of a bidding mediation (one JSON text per impression) to analytics;
// a component so that a scene can carry it. No such feed runs on this platform: the operation
// neither stores nor calls the callback.
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class GAHyperBidIntegration : public engine::Component {
public:
    using Callback = std::function<void(const std::string& impressionData)>;

    static void ListenForImpressions(const Callback&) {}
};

} // namespace KestrelFramework::Fw

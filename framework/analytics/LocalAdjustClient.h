#pragma once
// The attribution stand-in of this machine: appends every start and every tracked event to the
// "adjust" analytics journal. Main thread only; owned by the AdjustSDK.
#include <string_view>

#include "framework/analytics/AdjustClient.h"

namespace KestrelFramework::Fw {

class LocalAdjustClient final : public AdjustClient {
public:
    static constexpr std::string_view kJournal = "adjust";

    void InitSdk(const Config& config) override;
    void TrackEvent(const Event& event) override;
};

} // namespace KestrelFramework::Fw

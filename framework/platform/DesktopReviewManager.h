#pragma once
// The review service on a machine without a store: every request answers at once with an error, so
// the review flow ends quietly and nothing is launched. Made by PlatformServices unless a test
// installs another factory.
#include "framework/platform/IReviewManager.h"

namespace KestrelFramework::Fw {

class DesktopReviewManager final : public IReviewManager {
public:
    static constexpr const char* UnavailableError = "in-app review is not available on this platform";

    engine::Task<ReviewFlowRequest> RequestReviewFlowAsync(engine::CancellationToken token) override;
    engine::Task<void> LaunchReviewFlowAsync(ReviewInfo info, engine::CancellationToken token) override;
};

} // namespace KestrelFramework::Fw

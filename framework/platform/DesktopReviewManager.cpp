#include "framework/platform/DesktopReviewManager.h"

namespace KestrelFramework::Fw {

engine::Task<ReviewFlowRequest>
DesktopReviewManager::RequestReviewFlowAsync(engine::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    co_return ReviewFlowRequest{UnavailableError, {}};
}

engine::Task<void> DesktopReviewManager::LaunchReviewFlowAsync(ReviewInfo info,
                                                               engine::CancellationToken token) {
    // Unreachable through the flow (every request fails); answers like a launch that showed nothing.
    (void)info;
    token.ThrowIfCancellationRequested();
    co_return;
}

} // namespace KestrelFramework::Fw

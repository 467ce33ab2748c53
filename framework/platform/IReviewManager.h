#pragma once
// The store's in-app review service, as the review flow of PlatformServices uses it: request a
// review flow, then launch it with the information the request gave. Both operations end with
// OperationCanceled when their token fires. PlatformServices makes one manager per review flow and
// owns it for that flow; ReviewInfo is the service's own handle.
#include <cstdint>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace KestrelFramework::Fw {

struct ReviewInfo {
    std::uint64_t handle = 0;
};

// What a review-flow request answers: an error text, or (when empty) the information to launch with.
struct ReviewFlowRequest {
    std::string error;
    ReviewInfo info;
    bool Failed() const { return !error.empty(); }
};

class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual engine::Task<ReviewFlowRequest> RequestReviewFlowAsync(engine::CancellationToken token) = 0;
    virtual engine::Task<void> LaunchReviewFlowAsync(ReviewInfo info, engine::CancellationToken token) = 0;
};

} // namespace KestrelFramework::Fw

#pragma once
// The process-wide list of enabled VideoPlayers. It attaches itself to the current Engine's
// UnscaledSystems phase when the first player is enabled (again when the Engine is recreated) and
// advances each player on an active object once a frame by the unscaled delta, in creation order.
// Holds weak handles only; players are owned by their objects. Reset through engine::TestReset.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"

namespace engine {

class VideoPlayer;

class VideoSystem {
public:
    static VideoSystem& Instance();

    // Called by VideoPlayer when it is enabled / disabled.
    void Add(VideoPlayer& player);
    void Remove(VideoPlayer& player);

    // One frame's advance; the Engine runs it in the UnscaledSystems phase.
    void Advance();

    // Forgets the players and the Engine attachment.
    void Reset();

private:
    VideoSystem() = default;
    void EnsureAttached();

    std::vector<Ref<VideoPlayer>> players_; // in serial order
    Subscription attachment_;
    std::weak_ptr<void> attachedMarker_; // expires with the Engine that runs our system
};

} // namespace engine

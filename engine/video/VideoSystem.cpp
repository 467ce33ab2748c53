/*
 * Keeps a sorted list of weak player handles and drives it from one callback per frame. Add first
 * makes sure the callback is hooked to the current Engine, then drops dead handles and inserts the
 * player by serial; Advance walks a copy of that list. A weak marker tells whether the hook is
 * still alive.
 */
#include "engine/video/VideoSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

namespace {
TestResetEntry resetEntry{"engine::VideoSystem", [] { VideoSystem::Instance().Reset(); }};
} // namespace

VideoSystem& VideoSystem::Instance() {
    static VideoSystem system;
    return system;
}

void VideoSystem::Add(VideoPlayer& player) {
    EnsureAttached();
    std::erase_if(players_, [](const Ref<VideoPlayer>& known) { return !known; });
    // Serial() is read through each handle unchecked, so dead handles have to be erased first.
    // With serials 2, 5 and 9 listed, a new 7 lands before 9.
    auto at = std::lower_bound(
        players_.begin(), players_.end(), player.Serial(),
        [](const Ref<VideoPlayer>& known, std::uint64_t serial) { return known.Get()->Serial() < serial; });
    // A player added twice is still advanced once a frame.
    if (at != players_.end() && at->Get() == &player) {
        return;
    }
    players_.insert(at, Ref<VideoPlayer>(player));
}

void VideoSystem::Remove(VideoPlayer& player) {
    std::erase_if(players_, [&](const Ref<VideoPlayer>& known) { return known.Get() == &player; });
}

void VideoSystem::EnsureAttached() {
    if (!attachedMarker_.expired() || !Engine::Exists()) {
        return;
    }
    // The marker lives inside the system's function, so it expires with the Engine that owns it.
    players_.clear();
    auto marker = std::make_shared<int>(0);
    attachedMarker_ = marker;
    attachment_ = Engine::Current().AddSystem(FramePhase::UnscaledSystems, [this, marker] {
        (void)marker;
        Advance();
    });
}

void VideoSystem::Advance() {
    // A snapshot: end-of-clip listeners may enable, disable or destroy players.
    const std::vector<Ref<VideoPlayer>> snapshot = players_;
    const float delta = Time::UnscaledDeltaTime();
    for (const auto& known : snapshot) {
        // Looked up on each turn, since a listener run earlier in this loop may have destroyed the
        // player.
        VideoPlayer* player = known.Get();
        if (player && player->IsActiveAndEnabled()) {
            player->Advance(delta);
        }
    }
}

void VideoSystem::Reset() {
    attachment_.Dispose();
    attachedMarker_.reset();
    players_.clear();
}

} // namespace engine

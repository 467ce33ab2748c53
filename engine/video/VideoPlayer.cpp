#include "engine/video/VideoPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/video/VideoScreen.h"
#include "engine/video/VideoSystem.h"

namespace engine {

VideoPlayer::VideoPlayer() : screen_(std::make_unique<VideoScreen>(*this)) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
    if (clip == clip_) {
        return;
    }
    Stop();
    screen_->ForgetSprites(); // the layers they were loaded for go with the old clip
    clip_ = std::move(clip);
}

void VideoPlayer::Play() {
    if (!clip_) {
        Log::Warning("VideoPlayer: Play without a clip", this);
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("VideoPlayer: Play on a disabled player", this);
        return;
    }
    autoPlayPending_ = false;
    if (playing_) {
        paused_ = false;
        return;
    }
    if (time_ >= clip_->duration) {
        time_ = 0.0f;
    }
    playing_ = true;
    paused_ = false;
    ++generation_;
}

void VideoPlayer::Pause() {
    if (playing_) {
        paused_ = true;
    }
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
    ++generation_;
}

void VideoPlayer::SetTime(float seconds) {
    time_ = clip_ ? std::clamp(seconds, 0.0f, std::max(clip_->duration, 0.0f)) : 0.0f;
}

long VideoPlayer::Frame() const {
    if (!clip_) {
        return 0;
    }
    const long frame = Mathf::FloorToInt(time_ * clip_->frameRate);
    return std::clamp(frame, 0L, clip_->FrameCount() - 1);
}

long VideoPlayer::FrameCount() const {
    return clip_ ? clip_->FrameCount() : 0;
}

std::vector<VideoLayerState> VideoPlayer::CurrentLayers() const {
    return clip_ ? clip_->Sample(time_) : std::vector<VideoLayerState>{};
}

SceneObject& VideoPlayer::TargetObject() const {
    SceneObject* target = target_.Get();
    return target ? *target : GetSceneObject();
}

void VideoPlayer::OnEnable() {
    autoPlayPending_ = true;
    VideoSystem::Instance().Add(*this);
    screen_->Attach();
}

void VideoPlayer::OnDisable() {
    VideoSystem::Instance().Remove(*this);
    screen_->Detach();
    autoPlayPending_ = false;
    Stop();
}

void VideoPlayer::Advance(float unscaledDelta) {
    screen_->Attach(); // a render system made after the player was enabled still shows it
    // Read here, not at enabling, so settings made right after AddComponent count.
    if (autoPlayPending_ && playOnAwake_ && clip_) {
        Play();
    }
    autoPlayPending_ = false;
    if (!playing_ || paused_ || !clip_) {
        return;
    }
    time_ += unscaledDelta;
    const float duration = clip_->duration;
    if (duration <= 0.0f) {
        // An empty clip ends at every advance.
        time_ = 0.0f;
        if (!looping_) {
            playing_ = false;
        }
        loopPointReached_.Invoke(*this);
        return;
    }
    while (time_ >= duration) {
        // The state is settled before listeners hear of the end, so they see a stopped or wrapped player.
        if (looping_) {
            time_ -= duration;
        } else {
            time_ = duration;
            playing_ = false;
        }
        const std::uint64_t generation = generation_;
        loopPointReached_.Invoke(*this);
        if (generation != generation_ || !playing_ || !clip_ || IsDestroyed()) {
            return;
        }
    }
}

} // namespace engine

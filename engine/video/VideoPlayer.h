#pragma once
// A component that plays a VideoClip on unscaled time: the VideoSystem advances it once a frame
// (UnscaledSystems phase, so a time scale of 0 does not stop it) while it is enabled on an active
// object. Each time playback reaches the clip's end LoopPointReached is raised: a looping player
// wraps and plays on, a non-looping one stops there (IsPlaying is false inside the notification,
// and the last frame stays shown). Its VideoScreen draws CurrentLayers(): full screen above the
// cameras, or into the target object's rect when that has a RectTransform. The object owns the
// component, the component its screen; the clip is shared.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoScreen;

class VideoPlayer : public Component {
public:
    static constexpr int kDefaultSortingOrder = 30000; // above the game's canvases

    VideoPlayer();
    ~VideoPlayer() override;

    const std::shared_ptr<const VideoClip>& Clip() const { return clip_; }
    // A different clip stops the player.
    void SetClip(std::shared_ptr<const VideoClip> clip);

    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    // On by default: the player starts at the first advance after each enabling (the setting and
    // the clip are read then), so a clip set right after AddComponent still plays from the start.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Play resumes a paused player, restarts a finished one and does nothing while playing; without
    // a clip, or on a disabled player, it logs a warning and does nothing. Stop rewinds to 0.
    // Disabling the component stops it.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }

    // Seconds into the clip; SetTime is clamped to 0..duration.
    float Time() const { return time_; }
    void SetTime(float seconds);
    long Frame() const;      // the frame shown, 0..FrameCount()-1 (0 without a clip)
    long FrameCount() const; // 0 without a clip

    // Raised at every end of the clip, after the player wrapped or stopped. A handler may Play,
    // Stop or destroy the player; further ends in the same advance are then not reported.
    Callback<VideoPlayer&>& LoopPointReached() { return loopPointReached_; }

    // The clip's layers at Time(), for drawing; empty without a clip. The layer pointers stay valid
    // while the clip is held.
    std::vector<VideoLayerState> CurrentLayers() const;
    // The object whose rect the video fills; the player's own object unless set.
    SceneObject& TargetObject() const;
    void SetTargetObject(SceneObject* target) { target_ = Ref<SceneObject>(target); }
    // The render layer order of a full-screen video (one into a UI rect takes its canvas's).
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Whether there is a frame to show: playing, paused, or finished on its last frame (not
    // before the first play, nor after Stop).
    bool HasFrame() const { return clip_ && (playing_ || time_ > 0.0f); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VideoSystem;
    // One frame: `unscaledDelta` seconds.
    void Advance(float unscaledDelta);

    std::shared_ptr<const VideoClip> clip_;
    Ref<SceneObject> target_;
    std::unique_ptr<VideoScreen> screen_;
    int sortingOrder_ = kDefaultSortingOrder;
    float time_ = 0.0f;
    bool looping_ = false;
    bool playOnAwake_ = true;
    bool autoPlayPending_ = false;
    bool playing_ = false;
    bool paused_ = false;
    std::uint64_t generation_ = 0; // bumped by Play and Stop, so a handler's restart is noticed
    Callback<VideoPlayer&> loopPointReached_;
};

} // namespace engine

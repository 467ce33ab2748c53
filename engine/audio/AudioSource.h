#pragma once
// A component that plays clips into a mixer group on the current audio device. Play runs the
// source's clip; PlayOneShot adds an independent voice that Pause and Stop also reach. IsPlaying
// follows the device (on the null device it turns false in the frame whose unscaled time reaches the
// clip's end; a paused source is not playing). The object owns the component; clip and group are shared.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioDevice;
class AudioMixerGroup;
struct VoiceSettings;

class AudioSource : public Component {
public:
    static constexpr int DefaultPriority = 128;

    AudioSource();
    ~AudioSource() override;

    // Settings reach the device at once and again every frame, with the group's current gain.
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A different clip stops what the source itself plays (one-shots go on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Null sends straight to the device at gain 1.
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch); // clamped to 0..3
    // 0 is the most important, 256 the least; kept for the managers that set it (no voice limit).
    int Priority() const { return priority_; }
    void SetPriority(int priority); // clamped to 0..256
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    // Off by default; when on, enabling the component plays. Disabling or destroying it stops.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // Without a clip, or on a disabled source, Play logs a warning and does nothing. It starts at
    // the time set while stopped (SetTime), else at 0.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip the source plays (paused or not); 0 when stopped or finished.
    float Time() const;
    // Clamped to 0..Length; while stopped it applies to the next Play.
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    // Called by AudioSystem each frame before the device advances.
    void Refresh();
    VoiceSettings Settings(float scale) const;
    void Push();
    void StopAll();

    struct OneShot {
        std::uint64_t voice;
        float scale;
    };

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int priority_ = DefaultPriority;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    std::uint64_t voice_ = 0; // 0: none
    float startTime_ = 0.0f;
    std::vector<OneShot> oneShots_;
};

} // namespace engine

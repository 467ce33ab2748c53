#pragma once
// Where voices play: the base of the SDL device and the null device. A voice is one clip playing
// from a position with a gain, pitch and loop flag; sources start, adjust and stop voices by id.
// The base keeps the voice table under a mutex, because the SDL device's callback thread renders
// from it while the main thread writes it; every public call is main-thread only. Owned by
// AudioSystem. Voice ids are unique for the whole process, so a stale id never names a new voice.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

namespace engine {

class AudioClip;

struct VoiceSettings {
    float gain = 1.0f;  // source volume x group gain, 0 when muted
    float pitch = 1.0f; // playback rate, 0 or more
    bool loop = false;
};

class AudioDevice {
public:
    static constexpr int SampleRate = 48000;
    static constexpr int Channels = 2;

    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    virtual std::string_view Name() const = 0;
    // Once a frame, on unscaled time: the null device moves positions by `unscaledDelta`; the SDL
    // device's positions move in its callback. Both forget the voices that ended.
    virtual void Advance(float unscaledDelta) = 0;

    // Starts `clip` at `startSeconds` (clamped into the clip). An empty clip ends at once.
    std::uint64_t StartVoice(std::shared_ptr<const AudioClip> clip, float startSeconds,
                             const VoiceSettings& settings);
    void SetVoiceSettings(std::uint64_t voice, const VoiceSettings& settings);
    void SetVoicePaused(std::uint64_t voice, bool paused);
    void StopVoice(std::uint64_t voice);
    // Started, not ended or stopped, and not paused.
    bool IsVoicePlaying(std::uint64_t voice) const;
    // Started and not ended or stopped (a paused voice is alive).
    bool IsVoiceAlive(std::uint64_t voice) const;
    // Seconds into the clip; 0 for a voice that is not alive.
    float VoiceTime(std::uint64_t voice) const;
    void SetVoiceTime(std::uint64_t voice, float seconds);
    std::size_t VoiceCount() const;

protected:
    AudioDevice() = default;
    // Adds every playing voice into `out` (stereo float frames, cleared first) and moves positions.
    // Called from the SDL callback thread.
    void Render(float* out, int frames);
    // Moves the positions of the playing voices by `seconds`, without rendering.
    void AdvanceVoices(float seconds);
    void ForgetEnded();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0; // in clip frames
        VoiceSettings settings;
        bool paused = false;
        bool ended = false;
    };
    static void Move(Voice& voice, double frames);

    mutable std::mutex mutex_;
    std::map<std::uint64_t, Voice> voices_; // by id: voices mix in start order
};

} // namespace engine

#pragma once
// One audio source of SimpleAudioManager with the volume the caller asked for and a fade factor:
// the source always plays at base volume x fade. The manager owns the slots; the source is a
// component on the manager's own object. The fade bookkeeping (the routine writing the fade and a
// generation that every later play or stop on the slot moves on) lets a new owner of the slot end
// the fade left running by the previous one.
#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

namespace KestrelFramework::Fw {

class AudioSourceSlot {
public:
    explicit AudioSourceSlot(engine::AudioSource& source) : source_(source) {}

    // Null once the source component has been destroyed.
    engine::AudioSource* Source() const { return source_.Get(); }
    // Free: the source is alive and not playing.
    bool IsFree() const;
    // The state of a slot just taken: no clip, no group, play-on-awake and loop off, the default
    // priority, base volume 1, fade 1, applied.
    void Reset();

    float BaseVolume() const { return baseVolume_; }
    // NaN counts as 0. Not applied: call ApplyVolume.
    void SetBaseVolume(float volume);
    float Fade() const { return fade_; }
    // Clamped to 0..1 (NaN counts as 0), then applied.
    void SetFade(float fade);
    void ApplyVolume();

    std::uint64_t FadeRoutine() const { return fadeRoutine_; }
    void SetFadeRoutine(std::uint64_t routine) { fadeRoutine_ = routine; }
    std::uint64_t FadeGeneration() const { return fadeGeneration_; }
    // Ends every fade started before: they see another generation at their next step.
    void NextFadeGeneration() {
        ++fadeGeneration_;
        fadeRoutine_ = 0;
    }

private:
    engine::Ref<engine::AudioSource> source_;
    float baseVolume_ = 1.0f;
    float fade_ = 1.0f;
    std::uint64_t fadeRoutine_ = 0;
    std::uint64_t fadeGeneration_ = 0;
};

} // namespace KestrelFramework::Fw

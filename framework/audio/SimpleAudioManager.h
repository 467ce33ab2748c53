#pragma once
// The framework audio manager with playback: a fixed set of audio sources on its own object (made
// by Initialize, `_maxSimultaneousPlayCount` of them) for one-shot effects and one looping music
// track with fades in scaled time. Registered under AudioManagerBase and SimpleAudioManager. The
// manager owns its slots and their sources; a source handed out by CreateAudioSource or
// BgmAudioSource stays the manager's (keep it within the current frame). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/audio/AudioSourceSlot.h"

namespace KestrelFramework::Fw {

class SimpleAudioManager : public AudioManagerBase {
public:
    static constexpr int DefaultMaxSimultaneousPlayCount = 16;
    static constexpr int EffectPriority = 130;

    std::vector<std::type_index> GetInstanceTypes() override;
    // The base step, then the sources and their slots (base volume 1, fade 1); no music slot.
    void Initialize(Context& context) override;

    int MaxSimultaneousPlayCount() const { return _maxSimultaneousPlayCount; }
    // For the object template; read once, by Initialize.
    void SetMaxSimultaneousPlayCount(int count) { _maxSimultaneousPlayCount = count; }

    // Every play or stop on a slot first ends the fade left running on it. A NaN volume counts as 0.
    // With every slot busy, PlaySe and PlayBgm do nothing and CreateAudioSource answers null.
    void PlaySe(std::shared_ptr<const engine::AudioClip> clip, float volume = 1.0f);
    // Music that plays is not replaced: a second PlayBgm before StopBgm does nothing.
    void PlayBgm(std::shared_ptr<const engine::AudioClip> clip, float fadeTime = 0.0f, float volume = 1.0f);
    // Completes at once without music; with fadeTime > 0 after the fade-out. A later StopBgm during
    // the fade-out takes over, and this one then completes without touching the slot again.
    // Ends with OperationCanceled when the manager is destroyed during the fade.
    engine::Task<void> StopBgm(float fadeTime = 0.0f);
    // A free slot prepared with the clip, group and loop flag, not started; null when all are busy.
    engine::AudioSource* CreateAudioSource(std::shared_ptr<const engine::AudioClip> clip,
                                           MixerGroupKind group, bool loop);
    engine::AudioSource* BgmAudioSource() const;

    // The slots in creation order (the order in which free ones are taken).
    const std::vector<std::unique_ptr<AudioSourceSlot>>& Slots() const { return slots_; }

private:
    AudioSourceSlot* TakeFreeSlot();
    AudioSourceSlot* PrepareSlot(std::shared_ptr<const engine::AudioClip> clip, MixerGroupKind kind,
                                 bool loop);
    void EndFade(AudioSourceSlot& slot);
    engine::Task<void> FadeInRoutine(AudioSourceSlot* slot, float fadeTime);

    int _maxSimultaneousPlayCount = DefaultMaxSimultaneousPlayCount;
    std::vector<std::unique_ptr<AudioSourceSlot>> slots_;
    AudioSourceSlot* bgmSlot_ = nullptr; // one of slots_, or none
};

} // namespace KestrelFramework::Fw

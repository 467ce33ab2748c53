/*
 * Holds a source's settings and turns them into voices on the current device: one main voice and a
 * list of one-shots. Setters store a value and call Push, which rewrites the settings of the
 * voices; Refresh does so each frame after dropping the ended ones, which is how a mixer change
 * reaches a playing sound. Only voice ids are kept, and the device is fetched anew in each method,
 * because AudioSystem can replace it at run time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

// AudioSystem keeps the address of this object for its frame walk, so the destructor has to take
// it out again.
AudioSource::AudioSource() {
    AudioSystem::Add(*this);
}

AudioSource::~AudioSource() {
    StopAll();
    AudioSystem::Remove(*this);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves the voice playing and keeps a start time that was set.
    if (clip == clip_) {
        return;
    }
    if (voice_ != 0) {
        AudioSystem::Device().StopVoice(voice_);
        voice_ = 0;
    }
    paused_ = false;
    startTime_ = 0.0f;
    clip_ = std::move(clip);
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    if (group == group_) {
        return;
    }
    group_ = std::move(group);
    Push();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) {
        return;
    }
    loop_ = loop;
    Push();
}

void AudioSource::SetVolume(float volume) {
    // Clamped before the comparison, so asking for 5 on a source already at 1 counts as no change.
    volume = Mathf::Clamp01(volume);
    if (volume == volume_) {
        return;
    }
    volume_ = volume;
    Push();
}

void AudioSource::SetPitch(float pitch) {
    pitch = Mathf::Clamp(pitch, 0.0f, 3.0f);
    if (pitch == pitch_) {
        return;
    }
    pitch_ = pitch;
    Push();
}

void AudioSource::SetPriority(int priority) {
    // Nothing is pushed, as VoiceSettings carries no priority.
    priority_ = Mathf::Clamp(priority, 0, 256);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) {
        return;
    }
    // Mute only sets the gain to 0 in Settings. The voice runs on, so unmuting comes back further
    // into the clip.
    mute_ = mute;
    Push();
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource::Play without a clip", this);
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource::Play on a disabled source", this);
        return;
    }
    AudioDevice& device = AudioSystem::Device();
    // Play on a playing source restarts it instead of layering a second voice.
    if (voice_ != 0) {
        device.StopVoice(voice_);
    }
    paused_ = false;
    voice_ = device.StartVoice(clip_, startTime_, Settings(1.0f));
    // The start time serves one Play: after SetTime(2), the first Play starts at 2 s and the next
    // at 0.
    startTime_ = 0.0f;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource::PlayOneShot without a clip", this);
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource::PlayOneShot on a disabled source", this);
        return;
    }
    // Forget finished one-shots here too, so a source fired every frame keeps a short list.
    AudioDevice& device = AudioSystem::Device();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !device.IsVoiceAlive(shot.voice); });
    // Negative scales become 0, and there is no upper limit. The scale is stored with the voice so
    // that Push can work out its gain again.
    const float scale = Mathf::Max(volumeScale, 0.0f);
    VoiceSettings settings = Settings(scale);
    // Settings copies the source's loop flag. A looping one-shot would not end by itself and would
    // stay in the list.
    settings.loop = false;
    oneShots_.push_back(OneShot{device.StartVoice(std::move(clip), 0.0f, settings), scale});
}

void AudioSource::Pause() {
    if (paused_) {
        return;
    }
    paused_ = true;
    AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0) {
        device.SetVoicePaused(voice_, true);
    }
    for (const OneShot& shot : oneShots_) {
        device.SetVoicePaused(shot.voice, true);
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0) {
        device.SetVoicePaused(voice_, false);
    }
    for (const OneShot& shot : oneShots_) {
        device.SetVoicePaused(shot.voice, false);
    }
}

void AudioSource::Stop() {
    // StopAll returns early when nothing plays, so the two resets are done here. Stop therefore
    // also discards a time set while idle.
    StopAll();
    paused_ = false;
    startTime_ = 0.0f;
}

void AudioSource::StopAll() {
    if (voice_ == 0 && oneShots_.empty()) {
        return;
    }
    AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0) {
        device.StopVoice(voice_);
        voice_ = 0;
    }
    for (const OneShot& shot : oneShots_) {
        device.StopVoice(shot.voice);
    }
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0 && device.IsVoicePlaying(voice_)) {
        return true;
    }
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return device.IsVoicePlaying(shot.voice); });
}

float AudioSource::Time() const {
    if (voice_ != 0 && AudioSystem::Device().IsVoiceAlive(voice_)) {
        return AudioSystem::Device().VoiceTime(voice_);
    }
    // An ended voice that Refresh has not dropped yet reads as 0. With no voice, this is the time
    // the next Play will start from.
    return voice_ == 0 ? startTime_ : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) {
        return;
    }
    seconds = Mathf::Clamp(seconds, 0.0f, clip_->Length());
    AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0 && device.IsVoiceAlive(voice_)) {
        device.SetVoiceTime(voice_, seconds);
        return;
    }
    // Forgets an ended voice, otherwise Time would go on answering 0 instead of the new start
    // time.
    voice_ = 0;
    startTime_ = seconds;
}

void AudioSource::OnEnable() {
    // The clip test keeps an empty source from logging Play's warning each time it is enabled.
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

VoiceSettings AudioSource::Settings(float scale) const {
    VoiceSettings settings;
    const float groupGain = group_ ? group_->Gain() : 1.0f;
    // With volume 0.5, scale 0.8 and a group gain of 0.5 the voice gets 0.2.
    settings.gain = mute_ ? 0.0f : volume_ * scale * groupGain;
    settings.pitch = pitch_;
    settings.loop = loop_;
    return settings;
}

void AudioSource::Push() {
    if (voice_ == 0 && oneShots_.empty()) {
        return;
    }
    AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0) {
        device.SetVoiceSettings(voice_, Settings(1.0f));
    }
    for (const OneShot& shot : oneShots_) {
        VoiceSettings settings = Settings(shot.scale);
        settings.loop = false;
        device.SetVoiceSettings(shot.voice, settings);
    }
}

void AudioSource::Refresh() {
    AudioDevice& device = AudioSystem::Device();
    if (voice_ != 0 && !device.IsVoiceAlive(voice_)) {
        voice_ = 0;
    }
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !device.IsVoiceAlive(shot.voice); });
    // Pushed even when no setter ran, since the group's gain may have changed. Ended voices are
    // dropped first, so only live ones are updated.
    Push();
}

} // namespace engine

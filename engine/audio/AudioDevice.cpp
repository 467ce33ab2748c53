/*
 * Keeps a table of playing voices and mixes them into interleaved stereo output. StartVoice adds
 * an entry and hands out its id, which the other calls use to look the voice up; an unknown id is
 * ignored or answers false or zero. Playback advances either through AdvanceVoices, which only
 * moves positions, or through Render, which also produces sound, and both go through Move, where
 * looping and ending are decided. An ended voice stays in the table until StopVoice or ForgetEnded
 * removes it. One mutex guards the table.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Shared by all devices, and atomic because StartVoice takes an id before it locks.
std::atomic<std::uint64_t> nextVoiceId{1};
}

AudioDevice::~AudioDevice() = default;

std::uint64_t AudioDevice::StartVoice(std::shared_ptr<const AudioClip> clip, float startSeconds,
                                      const VoiceSettings& settings) {
    const std::uint64_t id = nextVoiceId++;
    Voice voice;
    const double frames = static_cast<double>(clip->SampleCount());
    voice.position = std::clamp(static_cast<double>(startSeconds) * clip->SampleRate(), 0.0, frames);
    voice.settings = settings;
    // Moved only after the frame count and sample rate were read from it, and before Move, which
    // needs the voice's clip and loop setting.
    voice.clip = std::move(clip);
    // An empty clip ends at once, even when looping, so Render never reads a sample from it.
    voice.ended = frames == 0.0;
    if (!voice.ended) {
        Move(voice, 0.0); // a start at the very end wraps (loop) or ends
    }
    std::lock_guard lock(mutex_);
    voices_.emplace(id, std::move(voice));
    return id;
}

void AudioDevice::SetVoiceSettings(std::uint64_t voice, const VoiceSettings& settings) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.settings = settings;
    }
}

void AudioDevice::SetVoicePaused(std::uint64_t voice, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.paused = paused;
    }
}

void AudioDevice::StopVoice(std::uint64_t voice) {
    // Locals are destroyed in reverse order, so this must be declared before the lock to outlive
    // it.
    std::shared_ptr<const AudioClip> release; // freed after the unlock, never on the callback thread
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) {
        release = std::move(it->second.clip);
        voices_.erase(it);
    }
}

bool AudioDevice::IsVoicePlaying(std::uint64_t voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.ended && !it->second.paused;
}

bool AudioDevice::IsVoiceAlive(std::uint64_t voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    // Unlike IsVoicePlaying, a paused voice still counts.
    return it != voices_.end() && !it->second.ended;
}

float AudioDevice::VoiceTime(std::uint64_t voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.ended) {
        return 0.0f;
    }
    return static_cast<float>(it->second.position / it->second.clip->SampleRate());
}

void AudioDevice::SetVoiceTime(std::uint64_t voice, float seconds) {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    // An ended voice can't be revived by seeking; it needs a new StartVoice.
    if (it == voices_.end() || it->second.ended) {
        return;
    }
    const AudioClip& clip = *it->second.clip;
    it->second.position = std::clamp(static_cast<double>(seconds) * clip.SampleRate(), 0.0,
                                     static_cast<double>(clip.SampleCount()));
    Move(it->second, 0.0); // the very end wraps (loop) or ends
}

std::size_t AudioDevice::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

// Positions are doubles in clip frames: a float would lose sub-sample precision within minutes of
// looping music, and the null device's steps (1/64 s x 48000 = 750 frames) stay exact either way.
void AudioDevice::Move(Voice& voice, double frames) {
    const double length = static_cast<double>(voice.clip->SampleCount());
    voice.position += frames;
    if (voice.position >= length) {
        if (voice.settings.loop && length > 0.0) {
            // Keeps the overshoot so the loop stays in time: in a 1000-frame clip, 990 + 25 = 1015
            // wraps to 15. The remainder also covers a step longer than the whole clip.
            voice.position = std::fmod(voice.position, length);
        } else {
            voice.position = length;
            voice.ended = true;
        }
    }
}

void AudioDevice::AdvanceVoices(float seconds) {
    std::lock_guard lock(mutex_);
    for (auto& [id, voice] : voices_) {
        if (voice.ended || voice.paused) {
            continue;
        }
        // Half a second of a 44100 Hz clip at pitch 2 moves 0.5 x 44100 x 2 = 44100 frames.
        Move(voice, static_cast<double>(seconds) * voice.clip->SampleRate() * voice.settings.pitch);
    }
}

void AudioDevice::Render(float* out, int frames) {
    // Voices are added onto the buffer, so it must start silent; with no voices it stays so.
    for (int i = 0; i < frames * Channels; ++i) {
        out[i] = 0.0f;
    }
    std::lock_guard lock(mutex_);
    for (auto& [id, voice] : voices_) {
        if (voice.ended || voice.paused) {
            continue;
        }
        const AudioClip& clip = *voice.clip;
        const std::int64_t length = clip.SampleCount();
        // Clip frames per output frame, which also converts the sample rate: a clip at half the
        // device's rate and pitch 1 steps 0.5, so each clip frame spans two output frames.
        const double step = static_cast<double>(clip.SampleRate()) / SampleRate * voice.settings.pitch;
        const float gain = voice.settings.gain;
        const bool stereo = clip.Channels() == 2;
        for (int frame = 0; frame < frames && !voice.ended; ++frame) {
            // Linear interpolation between neighbouring frames, wrapping for a loop.
            const std::int64_t index = static_cast<std::int64_t>(voice.position);
            // At position 2.25 the index is 2 and the fraction 0.25; samples 0.4 and 0.8 then give
            // 0.4 + 0.4 x 0.25 = 0.5.
            const float fraction = static_cast<float>(voice.position - static_cast<double>(index));
            std::int64_t next = index + 1;
            if (next >= length) {
                // Without a loop the last frame has no neighbour and is held instead of reading
                // past the end.
                next = voice.settings.loop ? 0 : index;
            }
            const float left =
                clip.Sample(index, 0) + (clip.Sample(next, 0) - clip.Sample(index, 0)) * fraction;
            // A mono clip plays the same on both sides.
            float right = left;
            if (stereo) {
                right = clip.Sample(index, 1) + (clip.Sample(next, 1) - clip.Sample(index, 1)) * fraction;
            }
            out[frame * 2] += left * gain;
            out[frame * 2 + 1] += right * gain;
            // May end the voice in the middle of the buffer; the loop condition then stops before
            // a read at index length.
            Move(voice, step);
        }
    }
    // Clamped after the whole mix, not per voice: 0.8 + 0.7 - 0.6 passes as 0.9, while 0.8 + 0.7
    // alone is cut to 1.
    for (int i = 0; i < frames * Channels; ++i) {
        out[i] = Mathf::Clamp(out[i], -1.0f, 1.0f);
    }
}

void AudioDevice::ForgetEnded() {
    std::vector<std::shared_ptr<const AudioClip>> release; // freed after the unlock
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.ended) {
            // The clip is moved out before the erase, so dropping the last reference can't free
            // its samples under the lock.
            release.push_back(std::move(it->second.clip));
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine

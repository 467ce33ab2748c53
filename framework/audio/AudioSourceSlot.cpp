#include "framework/audio/AudioSourceSlot.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace KestrelFramework::Fw {

bool AudioSourceSlot::IsFree() const {
    const engine::AudioSource* source = Source();
    return source != nullptr && !source->IsPlaying();
}

void AudioSourceSlot::Reset() {
    if (engine::AudioSource* source = Source()) {
        source->SetClip(nullptr);
        source->SetOutputAudioMixerGroup(nullptr);
        source->SetPlayOnAwake(false);
        source->SetLoop(false);
        source->SetPriority(engine::AudioSource::DefaultPriority);
    }
    baseVolume_ = 1.0f;
    fade_ = 1.0f;
    ApplyVolume();
}

void AudioSourceSlot::SetBaseVolume(float volume) {
    // A NaN would reach the device as an undefined gain; silence is the safe reading.
    baseVolume_ = std::isnan(volume) ? 0.0f : volume;
}

void AudioSourceSlot::SetFade(float fade) {
    fade_ = std::isnan(fade) ? 0.0f : engine::Mathf::Clamp01(fade);
    ApplyVolume();
}

void AudioSourceSlot::ApplyVolume() {
    if (engine::AudioSource* source = Source()) {
        source->SetVolume(baseVolume_ * fade_);
    }
}

} // namespace KestrelFramework::Fw

/*
 * Builds clips whose sample array holds whole frames only, which the frame count and length rely
 * on.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assert.h"

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {
    ENGINE_ASSERT(channels == 1 || channels == 2, "AudioClip " + name_ + ": channels must be 1 or 2");
    ENGINE_ASSERT(sampleRate > 0, "AudioClip " + name_ + ": sample rate must be positive");
    // Five stereo samples leave a remainder of 1 and are cut to 4, two full frames.
    samples_.resize(samples_.size() - samples_.size() % static_cast<std::size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) {
    // No samples means a length of 0 seconds, and AudioDevice starts such a voice already ended.
    return std::make_shared<AudioClip>(std::move(name), 1, DefaultSampleRate, std::vector<float>{});
}

float AudioClip::Length() const {
    // In double first: a float frame count above 2^24 would round before the division.
    return static_cast<float>(static_cast<double>(SampleCount()) / static_cast<double>(sampleRate_));
}

} // namespace engine

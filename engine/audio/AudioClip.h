#pragma once
// A sound as PCM float samples (interleaved when stereo), immutable once made. Clips are shared
// assets: sources, voices on a device and the catalogue hold std::shared_ptr<const AudioClip>, so a
// clip stays valid while any of them plays it. Made by ClipSynth from a description, or directly.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioClip : public Asset {
public:
    static constexpr int DefaultSampleRate = 48000;

    // `samples` is interleaved: channels (1 or 2) values per frame; a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    // An empty clip: what a failed synthesis answers, so callers always get something playable.
    static std::shared_ptr<AudioClip> Silent(std::string name);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    // Samples per channel (the number of frames).
    std::int64_t SampleCount() const { return static_cast<std::int64_t>(samples_.size()) / channels_; }
    // Seconds: SampleCount / SampleRate.
    float Length() const;
    const std::vector<float>& Data() const { return samples_; }
    float Sample(std::int64_t frame, int channel) const {
        return samples_[static_cast<std::size_t>(frame * channels_ + channel)];
    }

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

} // namespace engine

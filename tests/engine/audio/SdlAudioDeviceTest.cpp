#include "engine/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

// SDL's disk driver writes what the callback renders (float32 stereo) to a file, running the real
// mixing path without sound hardware.
class SdlAudioDeviceTest : public enginetest::EngineFixture {
protected:
    SdlAudioDeviceTest() {
        file = std::filesystem::temp_directory_path() /
               ("quillon-disk-audio-" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1); // a buffer per millisecond: faster than real time
    }
    ~SdlAudioDeviceTest() override {
        engine::AudioSystem::Close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        std::filesystem::remove(file);
    }

    // Plays a half-second tone through the SE group at `decibels`, waits until the device has
    // rendered more than the tone, closes the device and answers the loudest sample written.
    float RenderTone(float decibels) {
        engine::AudioSystem::Open(false);
        auto* device = dynamic_cast<engine::SdlAudioDevice*>(&engine::AudioSystem::Device());
        EXPECT_NE(device, nullptr) << "the disk driver did not open";
        if (device == nullptr) {
            return -1.0f;
        }
        auto mixer =
            engine::AudioMixer::FromJson(nlohmann::json::parse(R"({"master": {"name": "Master", "children": [
                {"name": "SE", "volumeParameter": "SEVolume"}]}})"),
                                         "test-mixer");
        EXPECT_TRUE(mixer->SetFloat("SEVolume", decibels));
        auto& source = engine::SceneObject::Create("Speaker").AddComponent<engine::AudioSource>();
        source.SetClip(engine::ClipSynth::FromJson(
            nlohmann::json::parse(R"({"layers": [{"waveform": "sine", "frequency": 440, "duration": 0.5}]})"),
            "tone"));
        source.SetOutputAudioMixerGroup(mixer->FindGroup("Master/SE"));
        const std::uint64_t before = device->RenderedFrames();
        source.Play();
        Step(kFrame64);
        EXPECT_TRUE(device->WaitForRenderedFrames(before + 48000, std::chrono::seconds(10)));
        Step(kFrame64);
        EXPECT_FALSE(source.IsPlaying()); // the callback moved the voice to its end
        engine::AudioSystem::Close();

        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GE(bytes.size(), 48000u * 2 * sizeof(float));
        float peak = 0.0f;
        for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
            float sample = 0.0f;
            std::memcpy(&sample, bytes.data() + at, sizeof(float));
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    std::filesystem::path file;
};

TEST_F(SdlAudioDeviceTest, DiskDriverRendersTheMixWithTheGroupGain) {
    EXPECT_NEAR(RenderTone(0.0f), 1.0f, 0.01f);
    EXPECT_NEAR(RenderTone(-6.0206f), 0.5f, 0.01f);
    EXPECT_EQ(RenderTone(-80.0f), 0.0f);
}

} // namespace

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct State {
    std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
    std::vector<AudioSource*> sources; // creation order: the frame walk is deterministic
    Subscription frameSystem;
    // Held by the frame system's function: it expires when the Engine that runs it is gone, which
    // tells a later source to join the new Engine.
    std::weak_ptr<int> frameMarker;
};

State& GetState() {
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::AudioSystem", [] {
                              State& state = GetState();
                              state.frameSystem.Dispose();
                              state.frameMarker.reset();
                              state.device = std::make_unique<NullAudioDevice>();
                          }};

} // namespace

void AudioSystem::Open(bool headless) {
    if (headless) {
        UseDevice(std::make_unique<NullAudioDevice>());
        return;
    }
    std::unique_ptr<AudioDevice> device = SdlAudioDevice::Open(); // logs its own failure
    if (!device) {
        device = std::make_unique<NullAudioDevice>();
    }
    UseDevice(std::move(device));
}

void AudioSystem::Close() {
    UseDevice(std::make_unique<NullAudioDevice>());
}

AudioDevice& AudioSystem::Device() {
    return *GetState().device;
}

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    State& state = GetState();
    // The old device closes first: one SDL device at a time.
    state.device.reset();
    state.device = std::move(device);
}

void AudioSystem::RegisterAssetLoaders() {
    ClipSynth::RegisterLoader();
    AudioMixer::RegisterLoader();
}

void AudioSystem::Add(AudioSource& source) {
    GetState().sources.push_back(&source);
    JoinFrame();
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(GetState().sources, &source);
}

void AudioSystem::JoinFrame() {
    State& state = GetState();
    if (!state.frameMarker.expired() || !Engine::Exists()) {
        return;
    }
    auto marker = std::make_shared<int>(0);
    state.frameMarker = marker;
    state.frameSystem =
        Engine::Current().AddSystem(FramePhase::UnscaledSystems, [marker] { AudioSystem::RunFrame(); });
}

void AudioSystem::RunFrame() {
    State& state = GetState();
    // A snapshot: nothing here should add or remove sources, but a walk never trusts that.
    const std::vector<AudioSource*> sources = state.sources;
    for (AudioSource* source : sources) {
        if (std::find(state.sources.begin(), state.sources.end(), source) != state.sources.end()) {
            source->Refresh();
        }
    }
    state.device->Advance(Time::UnscaledDeltaTime());
}

} // namespace engine

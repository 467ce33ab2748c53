#pragma once
// The framework's audio manager: owns the mixer's master volume (the game's application-wide volume
// setting) and finds the mixer's Master, BGM and SE groups. A manager in the context's registry,
// built from its object template, which sets `_mixer` (required; the game's one mixer asset is
// shared, not owned). SimpleAudioManager adds effect and music playback. Main thread only.
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "framework/audio/MixerGroupKind.h"
#include "framework/core/ManagerBase.h"

namespace KestrelFramework::Fw {

class AudioManagerBase : public ManagerBase {
public:
    // Fixed texts matching the game's mixer asset.
    static constexpr std::string_view GameMixerAddress = "audio/game-mixer";
    static constexpr std::string_view MasterVolumeParameter = "MasterVolume";
    static std::string_view GroupPath(MixerGroupKind kind);
    // The game's mixer from its asset at GameMixerAddress. When the asset cannot be loaded or lacks
    // one of the three groups, one error line naming it and a plain mixer of the shipped layout
    // (every level at 0 dB): a damaged mixer file costs its levels, not the start of the game.
    static std::shared_ptr<engine::AudioMixer> LoadGameMixer();

    // The volume mapping: a volume (clamped to 0..1, NaN as 0) to 20 log10(volume) dB clamped to
    // -80..0, and a level in dB back to 10^(dB / 20).
    static float VolumeToDecibels(float volume);
    static float DecibelsToVolume(float decibels);

    std::vector<std::type_index> GetInstanceTypes() override;
    // Finds the three groups (each must exist: a missing mixer or group is an assertion failure, which
    // ends the context's start-up) and reads the master volume from the mixer's master parameter
    // (0 dB, so 1, when it cannot be read).
    void Initialize(Context& context) override;

    const std::shared_ptr<engine::AudioMixer>& Mixer() const { return _mixer; }
    // For the object template.
    void SetMixer(std::shared_ptr<engine::AudioMixer> mixer) { _mixer = std::move(mixer); }
    // Filled by Initialize; empty before.
    const std::map<MixerGroupKind, std::shared_ptr<engine::AudioMixerGroup>>& MixerGroups() const {
        return mixerGroups_;
    }

    // The stored value, 0..1.
    float MasterVolume() const { return masterVolume_; }
    // Stores the value clamped to 0..1 (NaN as 0) and writes VolumeToDecibels of it to the mixer's
    // master parameter (when a mixer is set).
    void SetMasterVolume(float volume);

    // Step 4 of the context's creation routine. When LocalPrefs holds Context::kMasterVolumeKey, sets
    // it as the master volume of the manager registered as AudioManagerBase and answers true. Without
    // a stored value it changes nothing and answers false. A stored value with no such manager throws
    // an engine::Error (its context is `errorContext`), which ends the creation routine there.
    static bool RestoreMasterVolume(const Context& context);
    static bool RestoreMasterVolume(AudioManagerBase* manager, const engine::Object* errorContext = nullptr);

private:
    std::shared_ptr<engine::AudioMixer> _mixer;
    std::map<MixerGroupKind, std::shared_ptr<engine::AudioMixerGroup>> mixerGroups_;
    float masterVolume_ = 1.0f;
};

} // namespace KestrelFramework::Fw

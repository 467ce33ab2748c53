#include "framework/audio/AudioManagerBase.h"

#include <cmath>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Assert.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "framework/core/Context.h"
#include "framework/storage/LocalPrefs.h"

namespace KestrelFramework::Fw {

std::string_view AudioManagerBase::GroupPath(MixerGroupKind kind) {
    switch (kind) {
    case MixerGroupKind::Master:
        return "Master";
    case MixerGroupKind::Bgm:
        return "Master/Game/BGM";
    case MixerGroupKind::Se:
        return "Master/Game/SE";
    }
    return {};
}

namespace {
// The shipped layout, for a damaged mixer asset.
const char* const kPlainGameMixer = R"({"master": {"name": "Master", "volumeParameter": "MasterVolume",
    "children": [{"name": "Game", "volumeParameter": "GameVolume", "children": [
        {"name": "BGM", "volumeParameter": "BGMVolume"}, {"name": "SE", "volumeParameter": "SEVolume"},
        {"name": "Env", "volumeParameter": "EnvVolume"}, {"name": "Voice", "volumeParameter": "VoiceVolume"}]}]}})";

bool HasEveryGroup(const engine::AudioMixer& mixer) {
    for (MixerGroupKind kind : {MixerGroupKind::Master, MixerGroupKind::Bgm, MixerGroupKind::Se}) {
        if (mixer.FindMatchingGroups(AudioManagerBase::GroupPath(kind)).empty()) {
            return false;
        }
    }
    return true;
}
} // namespace

std::shared_ptr<engine::AudioMixer> AudioManagerBase::LoadGameMixer() {
    const std::string address(GameMixerAddress);
    auto loaded = engine::Assets::WaitForCompletion<engine::AudioMixer>(address);
    if (loaded && loaded.Value() && HasEveryGroup(*loaded.Value())) {
        return loaded.Value();
    }
    engine::Log::Error("the game's mixer '" + address + "' " +
                       (loaded ? "lacks its Master, BGM or SE group" : "could not be loaded") +
                       "; a plain mixer of the same groups is used");
    return engine::AudioMixer::FromJson(nlohmann::json::parse(kPlainGameMixer), address);
}

float AudioManagerBase::VolumeToDecibels(float volume) {
    const float clamped = std::isnan(volume) ? 0.0f : engine::Mathf::Clamp01(volume);
    // log10(0) is -inf, which the clamp turns into the mixer's silence floor.
    const float decibels = 20.0f * engine::Mathf::Log10(clamped);
    return engine::Mathf::Clamp(decibels, engine::AudioMixer::MinDecibels, 0.0f);
}

float AudioManagerBase::DecibelsToVolume(float decibels) {
    return engine::Mathf::Pow(10.0f, decibels / 20.0f);
}

std::vector<std::type_index> AudioManagerBase::GetInstanceTypes() {
    return {typeid(AudioManagerBase)};
}

void AudioManagerBase::Initialize(Context& context) {
    (void)context;
    ENGINE_ASSERT(_mixer != nullptr, "AudioManagerBase: no mixer set on the manager's template");
    for (MixerGroupKind kind : {MixerGroupKind::Master, MixerGroupKind::Bgm, MixerGroupKind::Se}) {
        auto groups = _mixer->FindMatchingGroups(GroupPath(kind));
        ENGINE_ASSERT(!groups.empty(), "AudioManagerBase: mixer '" + _mixer->Name() + "' has no group '" +
                                           std::string(GroupPath(kind)) + "'");
        mixerGroups_[kind] = groups.front();
    }
    float decibels = 0.0f;
    if (!_mixer->GetFloat(MasterVolumeParameter, decibels)) {
        decibels = 0.0f;
    }
    masterVolume_ = DecibelsToVolume(decibels);
}

void AudioManagerBase::SetMasterVolume(float volume) {
    masterVolume_ = std::isnan(volume) ? 0.0f : engine::Mathf::Clamp01(volume);
    if (_mixer) {
        _mixer->SetFloat(MasterVolumeParameter, VolumeToDecibels(masterVolume_));
    }
}

bool AudioManagerBase::RestoreMasterVolume(const Context& context) {
    return RestoreMasterVolume(context.GetManager<AudioManagerBase>(), &context);
}

bool AudioManagerBase::RestoreMasterVolume(AudioManagerBase* manager, const engine::Object* errorContext) {
    if (!LocalPrefs::HasKey(Context::kMasterVolumeKey)) {
        return false;
    }
    if (manager == nullptr) {
        // Only the settings screen stores a volume, and it needs the audio manager too: a store that
        // holds one while the manager list lacks it is a build put together wrongly.
        throw engine::Error("a master volume is stored but no manager is registered as AudioManagerBase; "
                            "the manager list of the project settings must hold the audio manager",
                            errorContext ? errorContext->DebugName() : std::string());
    }
    manager->SetMasterVolume(LocalPrefs::GetFloat(Context::kMasterVolumeKey));
    return true;
}

} // namespace KestrelFramework::Fw

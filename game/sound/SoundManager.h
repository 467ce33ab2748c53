#pragma once
// The game's sound service: a manager in the context's registry (registered as SoundManager) with a
// fixed pool of 40 SoundPlayers built by Initialize, a registry of sounds loaded by asset address,
// four mixer channels with their own volumes and a master volume, all written to the game's mixer.
// Playing a sound answers a handle to stop it or move its position; FailedHandle means no sound.
// The manager owns the pool (its players are children of its object), the registry and the entries;
// the mixer and the player template are shared assets set on the manager's template. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "framework/core/ManagerBase.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEntry.h"
#include "game/sound/SoundPlayer.h"

namespace engine {
class AudioMixer;
class AudioMixerGroup;
class ObjectTemplate;
} // namespace engine

namespace Orrin::Game {

class SoundManager : public KestrelFramework::Fw::ManagerBase {
public:
    static constexpr std::uint32_t FailedHandle = SoundPlayer::InvalidHandle;
    static constexpr std::size_t PoolSize = 40;
    // A sound never has more players than this at a time: a further start cuts its oldest one.
    static constexpr std::size_t MaxPlayersPerSound = 6;

    // Fixed texts matching the game's mixer asset: the Game group carries the master parameter, and
    // each channel group under it carries the channel's parameter.
    static constexpr std::string_view MasterVolumeParameter = "GameVolume";
    // Empty for a channel out of range.
    static std::string_view ChannelVolumeParameter(SoundChannel channel);
    static std::string_view ChannelGroupPath(SoundChannel channel);

    std::vector<std::type_index> GetInstanceTypes() override;
    // Builds the 40 players from the player template (UId = pool position), zeroes the channel
    // volumes and empties the registry. The template must be set and carry a SoundPlayer.
    void Initialize(KestrelFramework::Fw::Context& context) override;

    // Loads the clip at the address and registers it under the same name. A name already known
    // (loaded, or its load in flight) completes at once. A failed or cancelled load ends the task with
    // its error and leaves the name registered without a clip until Unload: playing it fails and a
    // further load of it does nothing.
    engine::Task<void> LoadAsync(std::string soundAddressName, engine::CancellationToken ct = {});
    // Forgets every sound and gives their clips back to the catalogue; players go on with the clips
    // they already have. A load still in flight then registers nothing.
    void Unload();

    // Starts the sound on the first idle player of the pool and answers its handle. FailedHandle for
    // an empty or unknown name, a load not completed, a channel out of range (one log line) or a pool
    // with every player busy (one log line).
    std::uint32_t Play(const std::string& soundName, bool loop = false,
                       SoundChannel channel = SoundChannel::SE);
    // Stops every player of the sound; nothing for a name without a loaded sound.
    void Stop(const std::string& soundName, float fadeTime = 0.25f);
    // Stops the player holding the handle; nothing when none holds it.
    void Stop(std::uint32_t handle, float fadeTime);
    // These reach the players of every loaded sound (those whose load runs are skipped).
    void StopAll(float fadeTime);
    void PauseAll();
    void UnPauseAll();

    // By handle: 0 and nothing when no player holds it (FailedHandle never matches a player).
    float GetSoundTime(std::uint32_t handle) const;
    void SetSoundTime(std::uint32_t handle, float time);

    // Volumes are stored clamped to 0..1 (NaN as 0) and written to the mixer, when one is set, as
    // 20 log10(volume) dB clamped to -80..0. A channel out of range logs one line and does nothing.
    void SetMasterVolume(float volume);
    void SetMasterVolume(SoundChannel channel, float volume);
    // Writes the stored master volume, then the channel volumes in channel order, to the mixer again.
    void SetMasterVolumeAgain();
    float MasterVolume() const { return masterVolume_; }
    // 0 for a channel out of range.
    float ChannelVolume(SoundChannel channel) const;

    // The pool in pool order; keep the pointers within the current frame.
    const std::vector<engine::Ref<SoundPlayer>>& Players() const { return players_; }
    // The registry's view of a name: not there, there without a clip (loading or failed), loaded.
    bool IsRegistered(const std::string& soundName) const;
    const SoundEntry* FindEntry(const std::string& soundName) const;
    // Every pooled player whose current clip has this name, in pool order; empty when none.
    std::vector<SoundPlayer*> FindPlayersBySoundName(const std::string& soundName) const;

    const std::shared_ptr<engine::AudioMixer>& AudioMixer() const { return _audioMixer; }
    // For the object template.
    void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer) { _audioMixer = std::move(mixer); }
    void SetSoundPlayerPrefab(std::shared_ptr<const engine::ObjectTemplate> prefab) {
        _soundPlayerPrefab = std::move(prefab);
    }

private:
    SoundPlayer* FindIdlePlayer() const;
    SoundPlayer* FindPlayerByHandle(std::uint32_t handle) const;
    void OnPlayerFinished(const std::string& soundName, std::uint32_t uid);
    std::vector<std::shared_ptr<SoundEntry>> LoadedEntries() const;
    void WriteVolume(std::string_view parameter, float volume);

    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::shared_ptr<const engine::ObjectTemplate> _soundPlayerPrefab;

    std::vector<engine::Ref<SoundPlayer>> players_;
    // A null value: the name is registered while its load runs, or after it failed.
    std::map<std::string, std::shared_ptr<SoundEntry>, std::less<>> registry_;
    // Bumped by Unload, so that a load finishing afterwards knows its name was forgotten.
    std::uint64_t unloadGeneration_ = 0;
    float masterVolume_ = 1.0f;
    std::vector<float> channelVolumes_;
};

} // namespace Orrin::Game

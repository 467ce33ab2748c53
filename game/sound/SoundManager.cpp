/*
 * Plays named sounds through a fixed pool of players created once in Initialize. LoadAsync fills
 * the registry with one entry per name, and Play needs that entry, an existing mixer group and an
 * idle player before it returns a handle. Each entry lists its current players, and a finish
 * callback takes them off again. Volumes are stored here and written to the mixer as decibels, so
 * they can be written again later.
 */
#include "game/sound/SoundManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/core/Context.h"

namespace Orrin::Game {

namespace {

constexpr std::size_t ChannelCount = static_cast<std::size_t>(SoundChannel::Count);

// Both tables are indexed by the SoundChannel value, so their order must follow the enum: SE is 1
// and finds "SEVolume" and "Master/Game/SE".
constexpr std::string_view ChannelParameters[ChannelCount] = {"BGMVolume", "SEVolume", "EnvVolume",
                                                              "VoiceVolume"};
constexpr std::string_view ChannelGroups[ChannelCount] = {"Master/Game/BGM", "Master/Game/SE",
                                                          "Master/Game/Env", "Master/Game/Voice"};

// The stored values come from the game's code or data, so a bad one is reported, never indexed.
bool InRange(SoundChannel channel) {
    // The signed cast lets the first test catch negative values; Count itself, 4, is refused by
    // the second.
    const auto index = static_cast<std::int32_t>(channel);
    return index >= 0 && index < static_cast<std::int32_t>(ChannelCount);
}

// Call only after InRange; a negative channel would turn into a huge index.
std::size_t IndexOf(SoundChannel channel) {
    return static_cast<std::size_t>(channel);
}

} // namespace

std::string_view SoundManager::ChannelVolumeParameter(SoundChannel channel) {
    return InRange(channel) ? ChannelParameters[IndexOf(channel)] : std::string_view{};
}

std::string_view SoundManager::ChannelGroupPath(SoundChannel channel) {
    return InRange(channel) ? ChannelGroups[IndexOf(channel)] : std::string_view{};
}

std::vector<std::type_index> SoundManager::GetInstanceTypes() {
    return {typeid(SoundManager)};
}

void SoundManager::Initialize(KestrelFramework::Fw::Context& context) {
    ENGINE_ASSERT(players_.empty(), "SoundManager::Initialize runs once");
    ENGINE_ASSERT(_soundPlayerPrefab != nullptr, "SoundManager: no sound player template set");
    // Every channel volume reads as 0 until SetMasterVolume is called for it.
    channelVolumes_.assign(ChannelCount, 0.0f);
    players_.reserve(PoolSize);
    for (std::size_t i = 0; i < PoolSize; ++i) {
        engine::SceneObject* object = _soundPlayerPrefab->Instantiate(&GetSceneObject(), false);
        ENGINE_ASSERT(object != nullptr, "SoundManager: the sound player template did not build");
        SoundPlayer* player = object->GetComponent<SoundPlayer>();
        ENGINE_ASSERT(player != nullptr, "SoundManager: the sound player template carries no SoundPlayer");
        players_.emplace_back(*player);
        // Each player is initialized with its pool index, from 0 to PoolSize - 1.
        player->Initialize(static_cast<std::uint32_t>(i));
    }
    registry_.clear();
    // Only its presence matters: the application-wide volume lives in that manager.
    (void)context.GetManager<KestrelFramework::Fw::AudioManagerBase>();
}

engine::Task<void> SoundManager::LoadAsync(std::string soundAddressName, engine::CancellationToken ct) {
    // The null entry marks the name as loading. A second call for the same name finds it and
    // returns at once, without waiting for the clip, and Play fails for the name until the entry
    // is filled.
    if (!registry_.emplace(soundAddressName, nullptr).second) {
        co_return;
    }
    // Looking the name up again afterwards would not be enough: Unload followed by a new LoadAsync
    // puts a fresh placeholder under the same name, and this older load must not fill it. If 3 was
    // noted here and Unload has made it 4, the result is dropped.
    const std::uint64_t generation = unloadGeneration_;
    std::shared_ptr<engine::AudioClip> clip =
        co_await engine::Assets::LoadAsync<engine::AudioClip>(soundAddressName, ct);
    if (generation != unloadGeneration_) {
        // Unload ran while the clip loaded: the name is forgotten, and so is this handle.
        engine::Assets::Release(soundAddressName);
        co_return;
    }
    // The lookup is repeated because the registry may have changed during the wait, so no iterator
    // is held across it.
    auto it = registry_.find(soundAddressName);
    if (it != registry_.end() && it->second == nullptr) {
        it->second = std::make_shared<SoundEntry>(std::move(clip));
    }
}

void SoundManager::Unload() {
    ++unloadGeneration_;
    // The map is moved aside so the registry is already empty while assets are released; the clear
    // gives the moved-from map a definite state.
    auto registry = std::move(registry_);
    registry_.clear();
    for (const auto& [name, entry] : registry) {
        // A null entry is still loading, and its LoadAsync releases the asset itself when it sees
        // the new generation. Releasing it here too would count twice.
        if (entry != nullptr) {
            engine::Assets::Release(name);
        }
    }
}

std::uint32_t SoundManager::Play(const std::string& soundName, bool loop, SoundChannel channel) {
    if (soundName.empty()) {
        return FailedHandle;
    }
    auto it = registry_.find(soundName);
    if (it == registry_.end() || it->second == nullptr) {
        return FailedHandle;
    }
    if (!InRange(channel)) {
        engine::Log::Error(fmt::format("SoundManager::Play('{}'): sound channel {} is out of range",
                                       soundName, static_cast<std::int32_t>(channel)),
                           this);
        return FailedHandle;
    }
    // The group is resolved before any player is cut off, so a channel without a group fails
    // without silencing a sound that is already playing.
    std::shared_ptr<engine::AudioMixerGroup> group;
    if (_audioMixer != nullptr) {
        auto groups = _audioMixer->FindMatchingGroups(ChannelGroupPath(channel));
        if (!groups.empty()) {
            group = groups.front();
        }
    }
    if (group == nullptr) {
        engine::Log::Error(fmt::format("SoundManager::Play('{}'): the mixer has no group '{}'", soundName,
                                       ChannelGroupPath(channel)),
                           this);
        return FailedHandle;
    }
    // A shared copy keeps the entry alive through the stop and finish callbacks below, whatever
    // happens to the registry.
    std::shared_ptr<SoundEntry> entry = it->second;

    // At the cap the oldest player, at the front, makes room for the new one. This comes before
    // the search for an idle player, so the one just stopped can be a candidate.
    if (entry->Players().size() >= MaxPlayersPerSound) {
        engine::Ref<SoundPlayer> oldest = entry->Players().front();
        if (SoundPlayer* player = oldest.Get()) {
            // The UId is read before the stop, which may already take the player off the list
            // through its finish callback; RemovePlayer then finds nothing more to remove.
            const std::uint32_t uid = player->UId();
            player->Stop(0.0f);
            entry->RemovePlayer(uid);
        } else {
            entry->Players().erase(entry->Players().begin());
        }
    }

    SoundPlayer* player = FindIdlePlayer();
    if (player == nullptr) {
        engine::Log::Error(
            fmt::format("SoundManager::Play('{}'): all {} sound players are busy", soundName, PoolSize),
            this);
        return FailedHandle;
    }
    // The finish is matched by the registered name, not the clip's own: the two differ whenever a
    // clip is named otherwise than its address, and a player left listed would be the one the cap cuts.
    engine::Ref<SoundManager> self = *this;
    // The callback holds a weak handle and its own copy of the name, so it does nothing once the
    // manager is gone and does not depend on the caller's string.
    auto onFinished = [self, soundName](const std::string&, std::uint32_t uid) {
        if (SoundManager* manager = self.Get()) {
            manager->OnPlayerFinished(soundName, uid);
        }
    };
    const std::uint32_t handle = player->Play(entry->Clip(), loop, std::move(onFinished), std::move(group));
    if (handle == FailedHandle) {
        return FailedHandle;
    }
    // Listed only after a successful start, and at the back, which keeps the list oldest first for
    // the cap above.
    entry->Players().emplace_back(*player);
    return handle;
}

void SoundManager::OnPlayerFinished(const std::string& soundName, std::uint32_t uid) {
    // The entry can be gone by the time a player finishes, since Unload empties the registry;
    // there is then no list to update.
    auto it = registry_.find(soundName);
    if (it != registry_.end() && it->second != nullptr) {
        it->second->RemovePlayer(uid);
    }
}

void SoundManager::Stop(const std::string& soundName, float fadeTime) {
    auto it = registry_.find(soundName);
    if (it != registry_.end() && it->second != nullptr) {
        std::shared_ptr<SoundEntry> entry = it->second;
        // This empties the entry's list even when fading, so players still fading out no longer
        // count towards MaxPlayersPerSound. The overload taking a handle leaves the list to the
        // finish callback.
        entry->StopPlayers(fadeTime);
    }
}

void SoundManager::Stop(std::uint32_t handle, float fadeTime) {
    if (SoundPlayer* player = FindPlayerByHandle(handle)) {
        player->Stop(fadeTime);
    }
}

// Collects shared copies, leaving out names still loading, so callers can stop or pause players
// without walking the live registry while callbacks run.
std::vector<std::shared_ptr<SoundEntry>> SoundManager::LoadedEntries() const {
    std::vector<std::shared_ptr<SoundEntry>> entries;
    for (const auto& [name, entry] : registry_) {
        if (entry != nullptr) {
            entries.push_back(entry);
        }
    }
    return entries;
}

void SoundManager::StopAll(float fadeTime) {
    for (const auto& entry : LoadedEntries()) {
        entry->StopPlayers(fadeTime);
    }
}

void SoundManager::PauseAll() {
    for (const auto& entry : LoadedEntries()) {
        entry->PausePlayers();
    }
}

void SoundManager::UnPauseAll() {
    for (const auto& entry : LoadedEntries()) {
        entry->UnPausePlayers();
    }
}

float SoundManager::GetSoundTime(std::uint32_t handle) const {
    // The handle is searched for in the whole pool, not in the entries, so a player already taken
    // off its entry's list can still be found. No match gives 0.
    SoundPlayer* player = FindPlayerByHandle(handle);
    return player != nullptr ? player->GetSoundTime() : 0.0f;
}

void SoundManager::SetSoundTime(std::uint32_t handle, float time) {
    if (SoundPlayer* player = FindPlayerByHandle(handle)) {
        player->SetSoundTime(time);
    }
}

void SoundManager::WriteVolume(std::string_view parameter, float volume) {
    // Without a mixer only the write is skipped; the callers have already stored the volume.
    if (_audioMixer != nullptr) {
        _audioMixer->SetFloat(parameter, KestrelFramework::Fw::AudioManagerBase::VolumeToDecibels(volume));
    }
}

void SoundManager::SetMasterVolume(float volume) {
    // NaN is handled first because it compares false with both bounds, so clamping cannot be
    // relied on to catch it. 1.7 is stored as 1, -0.2 as 0 and NaN as 0.
    masterVolume_ = std::isnan(volume) ? 0.0f : engine::Mathf::Clamp01(volume);
    WriteVolume(MasterVolumeParameter, masterVolume_);
}

void SoundManager::SetMasterVolume(SoundChannel channel, float volume) {
    // The size test guards the index below until Initialize has given the table its four volumes.
    if (!InRange(channel) || channelVolumes_.size() != ChannelCount) {
        engine::Log::Error(fmt::format("SoundManager::SetMasterVolume: sound channel {} is out of range",
                                       static_cast<std::int32_t>(channel)),
                           this);
        return;
    }
    const float stored = std::isnan(volume) ? 0.0f : engine::Mathf::Clamp01(volume);
    channelVolumes_[IndexOf(channel)] = stored;
    WriteVolume(ChannelParameters[IndexOf(channel)], stored);
}

void SoundManager::SetMasterVolumeAgain() {
    if (_audioMixer == nullptr) {
        return;
    }
    WriteVolume(MasterVolumeParameter, masterVolume_);
    // Bounded by the stored volumes rather than ChannelCount, so only channels that have a value
    // are written.
    for (std::size_t i = 0; i < channelVolumes_.size(); ++i) {
        WriteVolume(ChannelParameters[i], channelVolumes_[i]);
    }
}

float SoundManager::ChannelVolume(SoundChannel channel) const {
    if (!InRange(channel) || channelVolumes_.size() != ChannelCount) {
        return 0.0f;
    }
    return channelVolumes_[IndexOf(channel)];
}

bool SoundManager::IsRegistered(const std::string& soundName) const {
    // True from the moment loading starts, because the placeholder counts. FindEntry answers null
    // both for a name still loading and for an unknown one.
    return registry_.contains(soundName);
}

const SoundEntry* SoundManager::FindEntry(const std::string& soundName) const {
    auto it = registry_.find(soundName);
    return it != registry_.end() ? it->second.get() : nullptr;
}

std::vector<SoundPlayer*> SoundManager::FindPlayersBySoundName(const std::string& soundName) const {
    std::vector<SoundPlayer*> found;
    if (soundName.empty()) {
        return found; // idle players have no clip, hence the empty name
    }
    // Walks the pool and compares the name each player reports, not the registry's lists, so a
    // player no longer listed under an entry can still be found.
    for (const engine::Ref<SoundPlayer>& player : players_) {
        if (player && player->GetSoundName() == soundName) {
            found.push_back(player.Get());
        }
    }
    return found;
}

SoundPlayer* SoundManager::FindIdlePlayer() const {
    // The first idle player in pool order is taken; null means every living player is playing, as
    // the pool does not grow.
    for (const engine::Ref<SoundPlayer>& player : players_) {
        if (player && !player->IsPlaying()) {
            return player.Get();
        }
    }
    return nullptr;
}

SoundPlayer* SoundManager::FindPlayerByHandle(std::uint32_t handle) const {
    return SoundPlayer::FindByHandle(players_, handle);
}

} // namespace Orrin::Game

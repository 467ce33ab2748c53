#pragma once
// The screens' way to the game's sounds: names the fourteen effects by SoundEffectId, maps each to
// the address it is loaded and played under, preloads them all, and forwards play, stop, pause and
// time requests to the root's SoundManager, looked up at every call. Before the root has a sound
// manager every call logs one line and does nothing (Play answers the failed handle); an id out of
// range does the same. Static only; holds nothing. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"

namespace Orrin::Game {

class SoundManager;

class SoundUtility {
public:
    static constexpr std::uint32_t FailedHandle = 0xFFFFFFFFu;

    // The effect's sound name (its asset address); the empty text for Count or beyond.
    static std::string_view SoundNameOf(SoundEffectId id);

    // Starts every effect's load at once, in id order, then waits for all of them. Ends with the first
    // failure among them as soon as it occurs (the other loads go on) or with the cancellation.
    static engine::Task<void> PreloadAllAsync(engine::CancellationToken ct = {});
    static engine::Task<void> LoadAsync(SoundEffectId id, engine::CancellationToken ct = {});
    // An ambient sound given by its address.
    static engine::Task<void> LoadAsync(std::string envSoundName, engine::CancellationToken ct = {});

    static std::uint32_t Play(SoundEffectId id, bool loop = false, SoundChannel channel = SoundChannel::SE);
    static std::uint32_t Play(const std::string& soundName, bool loop = false,
                              SoundChannel channel = SoundChannel::SE);
    static void Stop(SoundEffectId id, float fadeTime = 0.25f);
    static void Stop(const std::string& soundName, float fadeTime = 0.25f);
    static void StopAll(float fadeTime = 0.25f);
    // True pauses every playing sound; false resumes them.
    static void PauseAll(bool pause);
    static float GetSoundTime(std::uint32_t handle);
    static void SetSoundTime(std::uint32_t handle, float time);
    // Writes the manager's stored volumes to the mixer again.
    static void ReapplyVolumes();

private:
    // The root's manager, or null after one log line naming the operation.
    static SoundManager* Manager(std::string_view operation);
};

} // namespace Orrin::Game

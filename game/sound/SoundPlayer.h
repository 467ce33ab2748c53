#pragma once
// One pooled voice of the SoundManager: a component next to an engine AudioSource on its own object,
// playing one clip at a time. Every start gets a process-wide handle (counting from 1); the player
// can be paused, moved in time and stopped at once or after a volume fade, and calls its finish
// notification once when the sound ends. Its object is active only while it has a sound. The
// manager owns the player's object; the audio source is the object's (set by the template).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
} // namespace engine

namespace Orrin::Game {

class SoundPlayer : public engine::Component {
public:
    // The handle of no sound: what an idle player holds and a refused start answers.
    static constexpr std::uint32_t InvalidHandle = 0xFFFFFFFFu;
    // Every start sets the source to this volume, whatever a fade left behind.
    static constexpr float StartVolume = 0.5f;

    // Called with the finished clip's name and the player's UId.
    using FinishCallback = std::function<void(const std::string&, std::uint32_t)>;

    void Initialize(std::uint32_t uid) { uid_ = uid; }

    // Starts `clip` on `group` at StartVolume and answers its handle; a busy player answers
    // InvalidHandle and changes nothing. `onFinished` runs once at the finish, then is dropped.
    std::uint32_t Play(std::shared_ptr<const engine::AudioClip> clip, bool loop, FinishCallback onFinished,
                       std::shared_ptr<engine::AudioMixerGroup> group);
    // A fade time of (about) 0 finishes inside the call; otherwise the volume fades to 0 over
    // `fadeTime` seconds of scaled time and the player finishes then. Ignored while idle or while a
    // fade already runs (a second stop neither restarts nor shortens it).
    void Stop(float fadeTime);
    void Pause();
    void UnPause();

    // The audio source's play position; 0 (or nothing, or the empty text) without an audio source.
    float GetSoundTime() const;
    void SetSoundTime(float time);
    std::string GetSoundName() const;

    std::uint32_t UId() const { return uid_; }
    std::uint32_t HandleId() const { return handleId_; }
    bool IsPlaying() const { return isPlaying_; }
    bool IsPaused() const { return paused_; }

    engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    // For the object template.
    void SetAudioSource(engine::AudioSource* source) { _audioSource = source; }

    // The last handle given out (0 before the first start of the run).
    static std::uint32_t LastHandle();
    // The live player of `players` holding `handle`; null for none and always for InvalidHandle,
    // which every idle player holds.
    static SoundPlayer* FindByHandle(const std::vector<engine::Ref<SoundPlayer>>& players,
                                     std::uint32_t handle);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void Finish();

    engine::Ref<engine::AudioSource> _audioSource;
    std::uint32_t uid_ = InvalidHandle;
    std::uint32_t handleId_ = InvalidHandle;
    bool isPlaying_ = false;
    bool paused_ = false;
    bool suspended_ = false;
    FinishCallback onFinished_;
    engine::Tween fade_;
};

} // namespace Orrin::Game

#include "game/sound/SoundPlayer.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TestReset.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Orrin::Game {

namespace {

// Shared by every player, so a handle names one start of one sound for the whole run.
std::uint32_t handleCounter = 0;

engine::TestResetEntry resetEntry{"Orrin::Game::SoundPlayer", [] { handleCounter = 0; }};

} // namespace

std::uint32_t SoundPlayer::LastHandle() {
    return handleCounter;
}

std::uint32_t SoundPlayer::Play(std::shared_ptr<const engine::AudioClip> clip, bool loop,
                                FinishCallback onFinished, std::shared_ptr<engine::AudioMixerGroup> group) {
    if (isPlaying_) {
        return InvalidHandle;
    }
    // The source only plays on an active object.
    GetSceneObject().SetActive(true);
    isPlaying_ = true;
    paused_ = false;
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        source->SetVolume(StartVolume);
        source->SetOutputAudioMixerGroup(std::move(group));
        source->Play();
    }
    ++handleCounter;
    // The counter wraps after four billion starts; skipping the failed value keeps it meaning failure.
    if (handleCounter == InvalidHandle) {
        handleCounter = 1;
    }
    onFinished_ = std::move(onFinished);
    handleId_ = handleCounter;
    return handleId_;
}

void SoundPlayer::Stop(float fadeTime) {
    if (!isPlaying_ || fade_.IsActive()) {
        return;
    }
    engine::AudioSource* source = _audioSource.Get();
    // A negative or NaN fade has no length to fade over: it ends the sound like a stop at once.
    if (source == nullptr || engine::Mathf::Approximately(fadeTime, 0.0f) || !(fadeTime > 0.0f)) {
        Finish();
        return;
    }
    // The fade only ever touches the start it was made for: once the player has finished (the clip
    // ran out during the fade) a later start on this player has another handle.
    const std::uint32_t fadingHandle = handleId_;
    engine::Ref<engine::AudioSource> target = source;
    fade_ = engine::Tweens::To<float>([target] { return target ? target->Volume() : 0.0f; },
                                      [this, target, fadingHandle](const float& volume) {
                                          if (handleId_ == fadingHandle && target) {
                                              target->SetVolume(volume);
                                          }
                                      },
                                      0.0f, fadeTime)
                .SetLink(*this)
                .OnComplete([this, fadingHandle] {
                    if (handleId_ == fadingHandle) {
                        Finish();
                    }
                });
}

void SoundPlayer::Pause() {
    if (!isPlaying_ || paused_) {
        return;
    }
    paused_ = true;
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Pause();
    }
}

void SoundPlayer::UnPause() {
    if (!isPlaying_ || !paused_) {
        return;
    }
    paused_ = false;
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->UnPause();
    }
}

float SoundPlayer::GetSoundTime() const {
    engine::AudioSource* source = _audioSource.Get();
    return source != nullptr ? source->Time() : 0.0f;
}

void SoundPlayer::SetSoundTime(float time) {
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetTime(time);
    }
}

std::string SoundPlayer::GetSoundName() const {
    engine::AudioSource* source = _audioSource.Get();
    if (source == nullptr || source->Clip() == nullptr) {
        return {};
    }
    return source->Clip()->Name();
}

void SoundPlayer::Finish() {
    if (!isPlaying_) {
        return;
    }
    const std::string clipName = GetSoundName();
    // Killing the fade first keeps it from writing into whatever this player plays next.
    engine::Tween fade = std::exchange(fade_, engine::Tween());
    fade.Kill();
    handleId_ = InvalidHandle;
    isPlaying_ = false;
    paused_ = false;
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->SetLoop(false);
        source->SetVolume(1.0f);
        source->SetClip(nullptr);
    }
    // Dropped before the call, so a notification that starts this player again keeps the new one.
    FinishCallback notify = std::move(onFinished_);
    onFinished_ = nullptr;
    if (notify) {
        notify(clipName, uid_);
    }
    if (!isPlaying_) {
        GetSceneObject().SetActive(false);
    }
}

void SoundPlayer::OnCreate() {
    // A template that forgot to wire the source still finds the one on the same object.
    if (!_audioSource) {
        _audioSource = GetComponent<engine::AudioSource>();
    }
}

void SoundPlayer::OnStart() {
    // An idle player waits inactive; one started before its first frame keeps playing.
    if (!isPlaying_) {
        GetSceneObject().SetActive(false);
    }
}

void SoundPlayer::OnUpdate() {
    engine::AudioSource* source = _audioSource.Get();
    if (!isPlaying_ || source == nullptr || source->Clip() == nullptr || paused_ || suspended_) {
        return;
    }
    // A suspended application is silent without the sound having ended, hence the check above.
    if (!source->IsPlaying()) {
        Finish();
    }
}

void SoundPlayer::OnApplicationPause(bool paused) {
    suspended_ = paused;
}

void SoundPlayer::OnApplicationFocus(bool focused) {
    suspended_ = !focused;
}

SoundPlayer* SoundPlayer::FindByHandle(const std::vector<engine::Ref<SoundPlayer>>& players,
                                       std::uint32_t handle) {
    if (handle == InvalidHandle) {
        return nullptr;
    }
    for (const engine::Ref<SoundPlayer>& player : players) {
        if (player && player->HandleId() == handle) {
            return player.Get();
        }
    }
    return nullptr;
}

} // namespace Orrin::Game

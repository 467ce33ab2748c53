/*
 * Plays effects and one music track over a fixed pool of slots. Playing and CreateAudioSource both
 * go through PrepareSlot, which takes the first idle slot, ends its old fade, resets it and fills
 * in clip, mixer group and loop flag. bgmSlot_ marks the slot holding the music, from PlayBgm
 * until StopBgm has finished. A fade-in runs as a routine whose id the slot keeps, a fade-out
 * inside StopBgm's own task; EndFade ends either kind.
 */
#include "framework/audio/SimpleAudioManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"

namespace KestrelFramework::Fw {

// Context::AudioManager() looks up exactly this type, so without the added key it would answer
// null.
std::vector<std::type_index> SimpleAudioManager::GetInstanceTypes() {
    std::vector<std::type_index> types = AudioManagerBase::GetInstanceTypes();
    types.emplace_back(typeid(SimpleAudioManager));
    return types;
}

void SimpleAudioManager::Initialize(Context& context) {
    AudioManagerBase::Initialize(context);
    ENGINE_ASSERT(slots_.empty(), "SimpleAudioManager::Initialize runs once");
    engine::SceneObject& object = GetSceneObject();
    // A count of zero or less makes no slots, and every later play then finds none free.
    for (int i = 0; i < _maxSimultaneousPlayCount; ++i) {
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        slots_.push_back(std::make_unique<AudioSourceSlot>(source));
    }
    bgmSlot_ = nullptr;
}

void SimpleAudioManager::EndFade(AudioSourceSlot& slot) {
    // The fade belongs to whoever used the slot before; left running it would keep writing the new
    // owner's volume (an effect after an interrupted fade-in would play at the fade's level).
    if (slot.FadeRoutine() != 0) {
        StopRoutine(slot.FadeRoutine());
    }
    // Needed besides stopping the routine: a fade-out in StopBgm has no routine id and notices
    // only that the generation has moved.
    slot.NextFadeGeneration();
}

AudioSourceSlot* SimpleAudioManager::TakeFreeSlot() {
    for (auto& slot : slots_) {
        if (slot->IsFree()) {
            EndFade(*slot);
            slot->Reset();
            return slot.get();
        }
    }
    return nullptr;
}

AudioSourceSlot* SimpleAudioManager::PrepareSlot(std::shared_ptr<const engine::AudioClip> clip,
                                                 MixerGroupKind kind, bool loop) {
    AudioSourceSlot* slot = TakeFreeSlot();
    if (slot == nullptr) {
        return nullptr;
    }
    // A free slot has a live source, so the pointer needs no null check here.
    engine::AudioSource& source = *slot->Source();
    source.SetClip(std::move(clip));
    auto group = MixerGroups().find(kind);
    source.SetOutputAudioMixerGroup(group != MixerGroups().end() ? group->second : nullptr);
    source.SetLoop(loop);
    return slot;
}

void SimpleAudioManager::PlaySe(std::shared_ptr<const engine::AudioClip> clip, float volume) {
    AudioSourceSlot* slot = PrepareSlot(std::move(clip), MixerGroupKind::Se, false);
    if (slot == nullptr) {
        return;
    }
    slot->SetBaseVolume(volume);
    slot->ApplyVolume();
    engine::AudioSource& source = *slot->Source();
    source.SetPriority(EffectPriority);
    source.Play();
}

void SimpleAudioManager::PlayBgm(std::shared_ptr<const engine::AudioClip> clip, float fadeTime,
                                 float volume) {
    if (bgmSlot_ != nullptr) {
        return;
    }
    AudioSourceSlot* slot = PrepareSlot(std::move(clip), MixerGroupKind::Bgm, true);
    if (slot == nullptr) {
        return;
    }
    bgmSlot_ = slot;
    slot->SetBaseVolume(volume);
    slot->ApplyVolume();
    if (fadeTime > 0.0f) {
        // The routine waits for a frame before it can finish, so the id is stored here before the
        // routine sets it back to 0.
        slot->SetFadeRoutine(StartRoutine(FadeInRoutine(slot, fadeTime)));
    }
    slot->Source()->Play();
}

engine::Task<void> SimpleAudioManager::FadeInRoutine(AudioSourceSlot* slot, float fadeTime) {
    slot->SetFade(0.0f);
    const float noted = engine::Time::TimeSinceStart();
    while (true) {
        co_await engine::NextFrame();
        // PlayBgm starts this routine only with fadeTime above 0, so the division is sound. With
        // fadeTime 2 and 0.5 s elapsed the fade is 0.25, and music with base volume 0.8 plays at
        // 0.2. Min caps a late frame at 1.
        const float fade = engine::Mathf::Min((engine::Time::TimeSinceStart() - noted) / fadeTime, 1.0f);
        if (fade >= 1.0f) {
            slot->SetFade(1.0f);
            slot->SetFadeRoutine(0);
            co_return;
        }
        slot->SetFade(fade);
    }
}

engine::Task<void> SimpleAudioManager::StopBgm(float fadeTime) {
    if (bgmSlot_ == nullptr) {
        co_return;
    }
    AudioSourceSlot* slot = bgmSlot_;
    // bgmSlot_ stays set during the fade-out, so a PlayBgm in that time does nothing. EndFade has
    // to run before the generation is noted below, or this task would take its own step for a
    // takeover.
    EndFade(*slot);
    if (fadeTime > 0.0f) {
        // The fade-out runs in this task so that the caller can await it; the slot's generation tells
        // it when a later play or stop has taken the slot over.
        const std::uint64_t generation = slot->FadeGeneration();
        const float noted = engine::Time::TimeSinceStart();
        const engine::CancellationToken token = DestroyCancellationToken();
        while (true) {
            // The token ends the wait when the manager is destroyed, so the loop does not go on to
            // use a slot that the manager owned.
            co_await engine::NextFrame(token);
            if (slot->FadeGeneration() != generation) {
                co_return;
            }
            // Mirrors the fade-in: with fadeTime 2 it gives 0.75 after 0.5 s and 0 from 2 s on.
            const float fade =
                1.0f - engine::Mathf::Min((engine::Time::TimeSinceStart() - noted) / fadeTime, 1.0f);
            if (fade <= 0.0f) {
                slot->SetFade(0.0f);
                break;
            }
            slot->SetFade(fade);
        }
    }
    if (engine::AudioSource* source = slot->Source()) {
        source->Stop();
    }
    bgmSlot_ = nullptr;
}

engine::AudioSource* SimpleAudioManager::CreateAudioSource(std::shared_ptr<const engine::AudioClip> clip,
                                                           MixerGroupKind group, bool loop) {
    // PrepareSlot leaves base volume and fade at 1 and the priority at its default, not at
    // EffectPriority as PlaySe sets it.
    AudioSourceSlot* slot = PrepareSlot(std::move(clip), group, loop);
    return slot != nullptr ? slot->Source() : nullptr;
}

engine::AudioSource* SimpleAudioManager::BgmAudioSource() const {
    return bgmSlot_ != nullptr ? bgmSlot_->Source() : nullptr;
}

} // namespace KestrelFramework::Fw

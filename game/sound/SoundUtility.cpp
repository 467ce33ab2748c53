/*
 * Turns static calls into calls on the SoundManager that the application root holds at that
 * moment. A call by effect id is range-checked first, then converted to its name and passed to the
 * overload taking a name, which looks up the manager and forwards. A bad id therefore logs its own
 * line and never reaches the lookup. No state is kept between calls, so a replaced manager is
 * picked up by the next one.
 */
#include "game/sound/SoundUtility.h"

#include <array>
#include <vector>

#include <fmt/format.h>

#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "game/app/ApplicationManager.h"
#include "game/sound/SoundManager.h"

namespace Orrin::Game {

namespace {

// Sizes the name table below: one name too many fails to compile, but a missing one leaves an
// empty name at the end.
constexpr std::size_t EffectCount = static_cast<std::size_t>(SoundEffectId::Count);

// By SoundEffectId; each is the catalogue address of a clip under assets/audio/se/.
constexpr std::array<std::string_view, EffectCount> SoundNames = {
    "audio/se/button_cancel", "audio/se/button_push",   "audio/se/card_flip",    "audio/se/card_put",
    "audio/se/coin",          "audio/se/defeat_enemy",  "audio/se/enemy_attack", "audio/se/merge_card",
    "audio/se/throw_weapon",  "audio/se/walk",          "audio/se/weapon_hit",   "audio/se/card_select",
    "audio/se/thunder_small", "audio/se/thunder_large",
};

// The header only forward-declares SoundManager and so repeats the value; this keeps a handle
// refused by the manager equal to the one callers compare with.
static_assert(SoundUtility::FailedHandle == SoundManager::FailedHandle);

// The comparison is signed, so a negative value fails too; with fourteen effects, 13 passes and 14
// (Count) does not.
bool InRange(SoundEffectId id) {
    const auto index = static_cast<std::int32_t>(id);
    return index >= 0 && index < static_cast<std::int32_t>(EffectCount);
}

void LogBadId(std::string_view operation, SoundEffectId id) {
    engine::Log::Error(fmt::format("SoundUtility::{}: sound effect id {} is out of range", operation,
                                   static_cast<std::int32_t>(id)));
}

} // namespace

std::string_view SoundUtility::SoundNameOf(SoundEffectId id) {
    return InRange(id) ? SoundNames[static_cast<std::size_t>(id)] : std::string_view{};
}

SoundManager* SoundUtility::Manager(std::string_view operation) {
    Game::SoundManager* manager = ApplicationManager::SoundManager();
    if (manager == nullptr) {
        engine::Log::Error(
            fmt::format("SoundUtility::{}: the application root has no sound manager yet", operation));
    }
    return manager;
}

engine::Task<void> SoundUtility::PreloadAllAsync(engine::CancellationToken ct) {
    // Checked once up front, otherwise a missing manager would log a line for each effect.
    if (Manager("PreloadAllAsync") == nullptr) {
        return engine::CompletedTask();
    }
    std::vector<engine::Task<void>> loads;
    loads.reserve(EffectCount);
    for (std::size_t i = 0; i < EffectCount; ++i) {
        loads.push_back(LoadAsync(static_cast<SoundEffectId>(i), ct));
    }
    return engine::WhenAll(std::move(loads));
}

engine::Task<void> SoundUtility::LoadAsync(SoundEffectId id, engine::CancellationToken ct) {
    if (!InRange(id)) {
        LogBadId("LoadAsync", id);
        return engine::CompletedTask();
    }
    // The explicit std::string selects the name overload and gives the load its own copy of the
    // text.
    return LoadAsync(std::string(SoundNameOf(id)), std::move(ct));
}

engine::Task<void> SoundUtility::LoadAsync(std::string envSoundName, engine::CancellationToken ct) {
    SoundManager* manager = Manager("LoadAsync");
    if (manager == nullptr) {
        return engine::CompletedTask();
    }
    // The manager's own task is handed back, so its failure or cancellation reaches the caller.
    return manager->LoadAsync(std::move(envSoundName), std::move(ct));
}

std::uint32_t SoundUtility::Play(SoundEffectId id, bool loop, SoundChannel channel) {
    if (!InRange(id)) {
        LogBadId("Play", id);
        return FailedHandle;
    }
    return Play(std::string(SoundNameOf(id)), loop, channel);
}

std::uint32_t SoundUtility::Play(const std::string& soundName, bool loop, SoundChannel channel) {
    SoundManager* manager = Manager("Play");
    // FailedHandle covers both a missing manager and a start the manager refused.
    return manager != nullptr ? manager->Play(soundName, loop, channel) : FailedHandle;
}

void SoundUtility::Stop(SoundEffectId id, float fadeTime) {
    if (!InRange(id)) {
        LogBadId("Stop", id);
        return;
    }
    Stop(std::string(SoundNameOf(id)), fadeTime);
}

void SoundUtility::Stop(const std::string& soundName, float fadeTime) {
    if (SoundManager* manager = Manager("Stop")) {
        manager->Stop(soundName, fadeTime);
    }
}

void SoundUtility::StopAll(float fadeTime) {
    if (SoundManager* manager = Manager("StopAll")) {
        manager->StopAll(fadeTime);
    }
}

// Resuming without a manager is logged as PauseAll too.
void SoundUtility::PauseAll(bool pause) {
    if (SoundManager* manager = Manager("PauseAll")) {
        if (pause) {
            manager->PauseAll();
        } else {
            manager->UnPauseAll();
        }
    }
}

float SoundUtility::GetSoundTime(std::uint32_t handle) {
    SoundManager* manager = Manager("GetSoundTime");
    // 0 is also a valid position at the start of a clip, so it doesn't prove the handle is dead.
    return manager != nullptr ? manager->GetSoundTime(handle) : 0.0f;
}

void SoundUtility::SetSoundTime(std::uint32_t handle, float time) {
    if (SoundManager* manager = Manager("SetSoundTime")) {
        manager->SetSoundTime(handle, time);
    }
}

// Useful once a mixer is set late: volumes stored before that were never written to it.
void SoundUtility::ReapplyVolumes() {
    if (SoundManager* manager = Manager("ReapplyVolumes")) {
        manager->SetMasterVolumeAgain();
    }
}

} // namespace Orrin::Game

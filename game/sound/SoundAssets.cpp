/*
 * Registers the builders for the sound player and sound manager templates. The manager's builder
 * loads the player template by its address and hands it over as the prefab, so both registrations
 * must be in place before a manager is built.
 */
#include "game/sound/SoundAssets.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioManagerBase.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundPlayer.h"

namespace Orrin::Game {

namespace {

engine::SceneObject& BuildSoundPlayer(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("SoundPlayer");
    auto& source = root.AddComponent<engine::AudioSource>();
    // A pooled source has to stay silent until SoundPlayer is told to play.
    source.SetPlayOnAwake(false);
    auto& player = root.AddComponent<SoundPlayer>();
    // The player gets a plain pointer to the source, which sits on the same object.
    player.SetAudioSource(&source);
    return root;
}

// The sound manager drives the same mixer as the framework's audio manager: the game has one.
engine::SceneObject& BuildSoundManager(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("SoundManager");
    auto& manager = root.AddComponent<SoundManager>();
    manager.SetAudioMixer(KestrelFramework::Fw::AudioManagerBase::LoadGameMixer());
    // Waits for the template here, because the builder has to return a finished object.
    auto player =
        engine::Assets::WaitForCompletion<engine::ObjectTemplate>(std::string(SoundPlayerTemplateAddress));
    // If the load fails the prefab stays unset, and SoundManager::Initialize stops on its
    // assertion.
    if (player) {
        manager.SetSoundPlayerPrefab(player.Value());
    }
    return root;
}

} // namespace

void RegisterSoundAssets() {
    engine::Assets::RegisterTemplate(std::string(SoundPlayerTemplateAddress), &BuildSoundPlayer);
    engine::Assets::RegisterTemplate(std::string(SoundManagerTemplateAddress),
                                     std::string(SoundManagerTemplateGuid), &BuildSoundManager);
}

} // namespace Orrin::Game

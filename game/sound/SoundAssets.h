#pragma once
// What the sound code adds to the asset catalogue: the pooled player's template (an audio source and
// a SoundPlayer on one object) and the SoundManager's template, found by the project's manager list
// through its GUID, which takes the game's mixer and the player template. Call once before the
// catalogue is read, after the engine's audio loaders; again after a test reset.
#include <string_view>

namespace Orrin::Game {

inline constexpr std::string_view SoundPlayerTemplateAddress = "sound/SoundPlayer";
inline constexpr std::string_view SoundManagerTemplateAddress = "managers/SoundManager";
inline constexpr std::string_view SoundManagerTemplateGuid = "3b7d2e91c4a54f08b6e1a9d27c5f0e13";

void RegisterSoundAssets();

} // namespace Orrin::Game

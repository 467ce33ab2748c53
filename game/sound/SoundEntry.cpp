#include "game/sound/SoundEntry.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundPlayer.h"

namespace Orrin::Game {

SoundEntry::SoundEntry(std::shared_ptr<const engine::AudioClip> clip) : clip_(std::move(clip)) {
    players_.reserve(InitialPlayerCapacity);
}

void SoundEntry::RemovePlayer(std::uint32_t uid) {
    std::erase_if(players_,
                  [uid](const engine::Ref<SoundPlayer>& player) { return !player || player->UId() == uid; });
}

void SoundEntry::StopPlayers(float fadeTime) {
    // The snapshot matters: a stop at once removes the player from players_ through the finish
    // notification, which would skip its neighbour in a walk over the live list.
    const std::vector<engine::Ref<SoundPlayer>> listed = players_;
    for (const engine::Ref<SoundPlayer>& player : listed) {
        if (player) {
            player->Stop(fadeTime);
        }
    }
    players_.clear();
}

void SoundEntry::PausePlayers() {
    for (const engine::Ref<SoundPlayer>& player : players_) {
        if (player) {
            player->Pause();
        }
    }
}

void SoundEntry::UnPausePlayers() {
    for (const engine::Ref<SoundPlayer>& player : players_) {
        if (player) {
            player->UnPause();
        }
    }
}

SoundPlayer* SoundEntry::FindPlayer(std::uint32_t handle) const {
    return SoundPlayer::FindByHandle(players_, handle);
}

} // namespace Orrin::Game

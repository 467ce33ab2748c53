#pragma once
// One loaded sound of the SoundManager's registry: its clip and the pooled players now playing it,
// oldest first. The manager owns the entry; the players belong to the manager's pool and are only
// listed here (as weak handles), so an entry never keeps a player alive.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace Orrin::Game {

class SoundPlayer;

class SoundEntry {
public:
    static constexpr std::size_t InitialPlayerCapacity = 6;

    explicit SoundEntry(std::shared_ptr<const engine::AudioClip> clip);

    const std::shared_ptr<const engine::AudioClip>& Clip() const { return clip_; }
    std::vector<engine::Ref<SoundPlayer>>& Players() { return players_; }
    const std::vector<engine::Ref<SoundPlayer>>& Players() const { return players_; }

    // Removes every listed player whose UId is `uid`.
    void RemovePlayer(std::uint32_t uid);
    // Stops every player listed at the call, then empties the list. A player that finishes at once
    // takes itself off the list while this runs; every one that was listed is still reached.
    void StopPlayers(float fadeTime);
    void PausePlayers();
    void UnPausePlayers();
    // The first listed player holding `handle`, or null (the failed handle never matches).
    SoundPlayer* FindPlayer(std::uint32_t handle) const;

private:
    std::shared_ptr<const engine::AudioClip> clip_;
    std::vector<engine::Ref<SoundPlayer>> players_;
};

} // namespace Orrin::Game

#pragma once
// The upgrade levels and the HP the player carries into the next battle. A plain record owned by
// SaveData; a negative current HP means full HP and is never repaired.
#include <nlohmann/json.hpp>

namespace Orrin::Game {

class PlayerSaveData {
public:
    int HpLevel() const { return hpLevel_; }
    int DeckLevel() const { return deckLevel_; }
    int CarryOverLevel() const { return carryOverLevel_; }
    int CurrentHp() const { return currentHp_; }

    void SetHpLevel(int level) { hpLevel_ = level; }
    void SetDeckLevel(int level) { deckLevel_ = level; }
    void SetCarryOverLevel(int level) { carryOverLevel_ = level; }
    void SetCurrentHp(int hp) { currentHp_ = hp; }

    // Negative levels become 1.
    void RepairAfterRead();

    nlohmann::ordered_json ToJson() const;
    static PlayerSaveData FromJson(const nlohmann::json& object);

private:
    int hpLevel_ = -1;
    int deckLevel_ = -1;
    int carryOverLevel_ = -1;
    int currentHp_ = -1;
};

} // namespace Orrin::Game

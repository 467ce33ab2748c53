#pragma once
// The game's card definition: a copy of one CardMaster row, plus the static list of every card
// (All) and lookups by ID and by level. BuildAll fills the list once, when the master data has
// loaded; the list and its entries are shared (callers receive the entries themselves), and a
// later BuildAll replaces them. Before the first BuildAll every lookup answers empty.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/master/BattleConstants.h"
#include "game/master/CardMaster.h"
#include "game/sound/SoundEffectId.h"

namespace Orrin::Game {

class CardData {
public:
    using List = std::vector<std::shared_ptr<const CardData>>;

    int ID() const { return id_; }
    const std::string& AssetLabel() const { return assetLabel_; }
    int Level() const { return level_; }
    const std::string& AttackAssetLabel() const { return attackAssetLabel_; }
    int Damage() const { return damage_; }
    Quillon::Battle::AttackType AttackType() const { return attackType_; }
    Quillon::Battle::MoveType MoveType() const { return moveType_; }
    float RotateSpeed() const { return rotateSpeed_; }
    int LevelUpCardID() const { return levelUpCardId_; }
    int SellingPrice() const { return sellingPrice_; }
    SoundEffectId SoundId() const { return soundId_; }

    // Builds All from ApplicationManager::MasterManager()'s CardMaster, one card per row in row
    // order. Without a manager or a card table it logs one line, leaves All as it was and
    // answers false.
    static bool BuildAll();
    // Whether BuildAll has run.
    static bool IsBuilt();
    // Every card; empty before BuildAll.
    static const List& All();
    // The first card of that ID, or null.
    static std::shared_ptr<const CardData> FindById(int cardId);
    // A new list of every card of that level, in All order; empty when there is none.
    static List FindAllByLevel(int cardLevel);
    // The first card of that level, or null.
    static std::shared_ptr<const CardData> FindByLevel(int cardLevel);

private:
    CardData() = default;
    // A card with the row's eleven fields; null for no row.
    static std::shared_ptr<const CardData> Create(const CardMasterRow* row);
    // Create of the first CardMaster row of that ID (null when there is none).
    static std::shared_ptr<const CardData> Create(int cardId);

    int id_ = 0;
    std::string assetLabel_;
    int level_ = 0;
    std::string attackAssetLabel_;
    int damage_ = 0;
    Quillon::Battle::AttackType attackType_{};
    Quillon::Battle::MoveType moveType_{};
    float rotateSpeed_ = 0.0f;
    int levelUpCardId_ = 0;
    int sellingPrice_ = 0;
    SoundEffectId soundId_{};
};

} // namespace Orrin::Game

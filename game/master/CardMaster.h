#pragma once
// CardMaster: one row per card: its icon, level, attack and merge result (LevelUpCardID 0 or less: highest
// level). Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The row
// fields keep the names of the table's JSON members. CardMasterRow is CardMaster::Row.
#include <memory>
#include <string>

#include "game/master/BattleConstants.h"
#include "game/master/MasterTable.h"
#include "game/sound/SoundEffectId.h"

namespace Orrin::Game {

struct CardMasterRow {
    int ID = 0;
    std::string AssetLabel;
    int Level = 0;
    std::string AttackAssetLabel;
    int Damage = 0;
    Quillon::Battle::AttackType AttackType{};
    Quillon::Battle::MoveType MoveType{};
    float RotateSpeed = 0.0f;
    int LevelUpCardID = 0;
    int SellingPrice = 0;
    SoundEffectId SoundId{};

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("AssetLabel", row.AssetLabel);
        visit("Level", row.Level);
        visit("AttackAssetLabel", row.AttackAssetLabel);
        visit("Damage", row.Damage);
        visit.Enum("AttackType", row.AttackType, Quillon::Battle::AttackTypeCount);
        visit.Enum("MoveType", row.MoveType, Quillon::Battle::MoveTypeCount);
        visit("RotateSpeed", row.RotateSpeed);
        visit("LevelUpCardID", row.LevelUpCardID);
        visit("SellingPrice", row.SellingPrice);
        visit.Enum("SoundId", row.SoundId, static_cast<int>(SoundEffectId::Count));
    }
};

class CardMaster final : public MasterTable<CardMasterRow> {
public:
    CardMaster() : MasterTable("CardMaster") {}
    static std::shared_ptr<CardMaster> Create() { return std::make_shared<CardMaster>(); }
};

} // namespace Orrin::Game

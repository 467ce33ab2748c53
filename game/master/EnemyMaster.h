#pragma once
// EnemyMaster: one row per kind of enemy: its template, strength, band and the shape of its hops (times in
// seconds). Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The row
// fields keep the names of the table's JSON members. EnemyMasterRow is EnemyMaster::Row.
#include <memory>
#include <string>

#include "game/master/BattleConstants.h"
#include "game/master/MasterTable.h"
#include "game/time/EasingType.h"

namespace Orrin::Game {

struct EnemyMasterRow {
    int ID = 0;
    std::string AssetLabel;
    int Hp = 0;
    int Power = 0;
    Quillon::Battle::EnemyMovementType MovementType{};
    float Scale = 0.0f;
    float MoveTime = 0.0f;
    float MoveInterval = 0.0f;
    int MoveCountMin = 0;
    int MoveCountMax = 0;
    float AttackInterval = 0.0f;
    float JumpHeight = 0.0f;
    int PosXRangeFront = 0;
    int PosXRangeBack = 0;
    float PosYRateFix = 0.0f;
    EasingType MoveXEasingType{};
    EasingType MoveYEasingType{};

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("AssetLabel", row.AssetLabel);
        visit("Hp", row.Hp);
        visit("Power", row.Power);
        visit.Enum("MovementType", row.MovementType, Quillon::Battle::EnemyMovementTypeCount);
        visit("Scale", row.Scale);
        visit("MoveTime", row.MoveTime);
        visit("MoveInterval", row.MoveInterval);
        visit("MoveCountMin", row.MoveCountMin);
        visit("MoveCountMax", row.MoveCountMax);
        visit("AttackInterval", row.AttackInterval);
        visit("JumpHeight", row.JumpHeight);
        visit("PosXRangeFront", row.PosXRangeFront);
        visit("PosXRangeBack", row.PosXRangeBack);
        visit("PosYRateFix", row.PosYRateFix);
        visit.Enum("MoveXEasingType", row.MoveXEasingType, static_cast<int>(EasingType::Count));
        visit.Enum("MoveYEasingType", row.MoveYEasingType, static_cast<int>(EasingType::Count));
    }
};

class EnemyMaster final : public MasterTable<EnemyMasterRow> {
public:
    EnemyMaster() : MasterTable("EnemyMaster") {}
    static std::shared_ptr<EnemyMaster> Create() { return std::make_shared<EnemyMaster>(); }
};

} // namespace Orrin::Game

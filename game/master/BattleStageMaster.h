#pragma once
// BattleStageMaster: one row per wave of a stage; Enemies is the wave text ("3:2,5:1") the enemy-list parser
// reads. Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The row
// fields keep the names of the table's JSON members. BattleStageMasterRow is BattleStageMaster::Row.
#include <memory>
#include <string>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct BattleStageMasterRow {
    int ID = 0;
    int WorldId = 0;
    int StageId = 0;
    int WaveNo = 0;
    std::string Enemies;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("WorldId", row.WorldId);
        visit("StageId", row.StageId);
        visit("WaveNo", row.WaveNo);
        visit("Enemies", row.Enemies);
    }
};

class BattleStageMaster final : public MasterTable<BattleStageMasterRow> {
public:
    BattleStageMaster() : MasterTable("BattleStageMaster") {}
    static std::shared_ptr<BattleStageMaster> Create() { return std::make_shared<BattleStageMaster>(); }
};

} // namespace Orrin::Game

#pragma once
// PlayerCarryOverMaster: one row per level of the carry-over upgrade: how many cards a run carries over, and
// its price. Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The row
// fields keep the names of the table's JSON members. PlayerCarryOverMasterRow is PlayerCarryOverMaster::Row.
#include <memory>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct PlayerCarryOverMasterRow {
    int ID = 0;
    int Level = 0;
    int Count = 0;
    int Price = 0;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("Level", row.Level);
        visit("Count", row.Count);
        visit("Price", row.Price);
    }
};

class PlayerCarryOverMaster final : public MasterTable<PlayerCarryOverMasterRow> {
public:
    PlayerCarryOverMaster() : MasterTable("PlayerCarryOverMaster") {}
    static std::shared_ptr<PlayerCarryOverMaster> Create() {
        return std::make_shared<PlayerCarryOverMaster>();
    }
};

} // namespace Orrin::Game

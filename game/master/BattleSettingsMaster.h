#pragma once
// BattleSettingsMaster: global battle settings; only the first row is read (the number of level-1 cards a new
// run starts with). Loaded once at start-up by the master-data manager, which owns it; read-only afterwards.
// The row fields keep the names of the table's JSON members. BattleSettingsMasterRow is
// BattleSettingsMaster::Row.
#include <memory>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct BattleSettingsMasterRow {
    int ID = 0;
    int InitialCardCount = 0;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("InitialCardCount", row.InitialCardCount);
    }
};

class BattleSettingsMaster final : public MasterTable<BattleSettingsMasterRow> {
public:
    BattleSettingsMaster() : MasterTable("BattleSettingsMaster") {}
    static std::shared_ptr<BattleSettingsMaster> Create() { return std::make_shared<BattleSettingsMaster>(); }
};

} // namespace Orrin::Game

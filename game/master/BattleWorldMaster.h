#pragma once
// BattleWorldMaster: one row per stage of a world, naming the background the battle shows for it.
// Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The
// row fields keep the names of the table's JSON members. BattleWorldMasterRow is BattleWorldMaster::Row.
#include <memory>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct BattleWorldMasterRow {
    int ID = 0;
    int WorldId = 0;
    int StateId = 0;
    int BgId = 0;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("WorldId", row.WorldId);
        visit("StateId", row.StateId);
        visit("BgId", row.BgId);
    }
};

class BattleWorldMaster final : public MasterTable<BattleWorldMasterRow> {
public:
    BattleWorldMaster() : MasterTable("BattleWorldMaster") {}
    static std::shared_ptr<BattleWorldMaster> Create() { return std::make_shared<BattleWorldMaster>(); }
};

} // namespace Orrin::Game

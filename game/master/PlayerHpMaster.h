#pragma once
// PlayerHpMaster: one row per level of the HP upgrade: the HP added to the base, and its price.
// Loaded once at start-up by the master-data manager, which owns it; read-only afterwards. The
// row fields keep the names of the table's JSON members. PlayerHpMasterRow is PlayerHpMaster::Row.
#include <memory>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct PlayerHpMasterRow {
    int ID = 0;
    int Level = 0;
    int Hp = 0;
    int Price = 0;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("Level", row.Level);
        visit("Hp", row.Hp);
        visit("Price", row.Price);
    }
};

class PlayerHpMaster final : public MasterTable<PlayerHpMasterRow> {
public:
    PlayerHpMaster() : MasterTable("PlayerHpMaster") {}
    static std::shared_ptr<PlayerHpMaster> Create() { return std::make_shared<PlayerHpMaster>(); }
};

} // namespace Orrin::Game

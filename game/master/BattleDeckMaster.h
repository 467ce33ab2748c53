#pragma once
// BattleDeckMaster: one row per level of the deck upgrade: its price, deck power and the timings of the deck
// cycle (seconds). Loaded once at start-up by the master-data manager, which owns it; read-only afterwards.
// The row fields keep the names of the table's JSON members. BattleDeckMasterRow is BattleDeckMaster::Row.
#include <memory>

#include "game/master/MasterTable.h"

namespace Orrin::Game {

struct BattleDeckMasterRow {
    int ID = 0;
    int Level = 0;
    int Price = 0;
    float DeckPower = 0.0f;
    float NextCardInterval = 0.0f;
    float ToLaneTime = 0.0f;
    float LaneMoveTime = 0.0f;
    float ToGraveyardTime = 0.0f;
    float ToDeckNextCardInterval = 0.0f;
    float ToDeckTime = 0.0f;

    template <class Self, class Visit> static void Fields(Self& row, Visit& visit) {
        visit("ID", row.ID);
        visit("Level", row.Level);
        visit("Price", row.Price);
        visit("DeckPower", row.DeckPower);
        visit("NextCardInterval", row.NextCardInterval);
        visit("ToLaneTime", row.ToLaneTime);
        visit("LaneMoveTime", row.LaneMoveTime);
        visit("ToGraveyardTime", row.ToGraveyardTime);
        visit("ToDeckNextCardInterval", row.ToDeckNextCardInterval);
        visit("ToDeckTime", row.ToDeckTime);
    }
};

class BattleDeckMaster final : public MasterTable<BattleDeckMasterRow> {
public:
    BattleDeckMaster() : MasterTable("BattleDeckMaster") {}
    static std::shared_ptr<BattleDeckMaster> Create() { return std::make_shared<BattleDeckMaster>(); }
};

} // namespace Orrin::Game

#pragma once
// The timings (seconds) of one deck level: the gap between two dispatched cards and the durations
// of a card's moves. A plain value, copied from the level's BattleDeckMaster row; the defaults are
// the first level's timings, used until a row is read and when the level has no row.
namespace Orrin::Game {
class BattleDeckMaster;
struct BattleDeckMasterRow;
} // namespace Orrin::Game

namespace Orrin::Game::Quillon::Battle {

class DeckTimingSettings {
public:
    float NextCardInterval = 1.2f;
    float LaneMoveTime = 2.0f;
    float ToLaneTime = 0.3f;
    float ToGraveyardTime = 0.3f;
    float ToDeckNextCardInterval = 0.12f;
    float ToDeckTime = 0.3f;

    static DeckTimingSettings FromRow(const BattleDeckMasterRow& row);
    // The timings of the first row whose Level is `deckLevel`. With no such row: one error line
    // naming the level, and the defaults, so the cycle still runs.
    static DeckTimingSettings ForDeckLevel(const BattleDeckMaster& master, int deckLevel);

    bool operator==(const DeckTimingSettings&) const = default;
};

} // namespace Orrin::Game::Quillon::Battle

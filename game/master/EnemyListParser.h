#pragma once
// Reads a wave's enemies text ("3:2,5:1": enemy ID, colon, count, entries split by commas) into the
// list of enemy IDs to spawn, each ID repeated in place as often as its count says. Stateless;
// the battle calls it once per wave. Entries it cannot read add nothing; it never fails.
#include <string_view>
#include <vector>

namespace Orrin::Game {

class EnemyListParser {
public:
    // The most enemies one entry may add; a larger count is cut to this with one log line.
    static constexpr int MaxCountPerEntry = 999;

    // A new list made with room for `capacity` IDs (a negative capacity reserves nothing).
    static std::vector<int> Parse(std::string_view text, int capacity);
};

} // namespace Orrin::Game

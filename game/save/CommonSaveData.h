#pragma once
// The money part of the save tree. A plain record owned by SaveData; fields start at their "not set"
// sentinels and RepairAfterRead brings a read record into range.
#include <nlohmann/json.hpp>

namespace Orrin::Game {

class CommonSaveData {
public:
    int OwnMoney() const { return ownMoney_; }
    void SetOwnMoney(int amount) { ownMoney_ = amount; }

    // Negative money becomes 0.
    void RepairAfterRead();

    nlohmann::ordered_json ToJson() const;
    // Constructor defaults, then every present key; nothing is repaired here.
    static CommonSaveData FromJson(const nlohmann::json& object);

private:
    int ownMoney_ = -1;
};

} // namespace Orrin::Game

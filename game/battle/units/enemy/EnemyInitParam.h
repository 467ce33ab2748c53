#pragma once
// What one enemy is made from, filled in by the battle flow from the enemy's master row and the main
// canvas's locators: its kind, asset, size, HP, attack power and height band, the locators it is
// placed and walks between, and where in its band it stands. Fixed at construction; the factory
// shares it with the enemy's child scope. The locators belong to the canvas and are held weakly:
// they read null once destroyed.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

class EnemyInitParam {
public:
    EnemyInitParam(int enemyId, std::string assetLabel, float scale, int hp, int power,
                   EnemyMovementType movementType, engine::RectTransform* parent,
                   engine::RectTransform* startLocator, engine::RectTransform* endLocator,
                   engine::RectTransform* laneTop, engine::RectTransform* laneBottom, float positionYRate);

    int EnemyId() const { return enemyId_; }
    // The address of the enemy's view asset.
    const std::string& AssetLabel() const { return assetLabel_; }
    float Scale() const { return scale_; }
    int Hp() const { return hp_; }
    int Power() const { return power_; }
    EnemyMovementType MovementType() const { return movementType_; }
    engine::RectTransform* Parent() const { return parent_.Get(); }
    engine::RectTransform* StartLocator() const { return startLocator_.Get(); }
    engine::RectTransform* EndLocator() const { return endLocator_.Get(); }
    engine::RectTransform* LaneTop() const { return laneTop_.Get(); }
    engine::RectTransform* LaneBottom() const { return laneBottom_.Get(); }
    // 0 at the lane's top, 1 at its bottom; not clamped.
    float PositionYRate() const { return positionYRate_; }

    // The local y the enemy stands at: LaneTop's local y + PositionYRate x (LaneBottom's - LaneTop's).
    // With a lane locator gone it logs and answers the other one's y, or 0 with neither.
    float GetBaseY() const;

private:
    int enemyId_;
    std::string assetLabel_;
    float scale_;
    int hp_;
    int power_;
    EnemyMovementType movementType_;
    engine::Ref<engine::RectTransform> parent_;
    engine::Ref<engine::RectTransform> startLocator_;
    engine::Ref<engine::RectTransform> endLocator_;
    engine::Ref<engine::RectTransform> laneTop_;
    engine::Ref<engine::RectTransform> laneBottom_;
    float positionYRate_;
};

} // namespace Orrin::Game::Quillon::Battle

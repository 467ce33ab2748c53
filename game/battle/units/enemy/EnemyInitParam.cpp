/*
 * Holds the values and locators one enemy is made from and works out the height it stands at. The
 * constructor only stores its arguments; the locators are read afresh at each call, so GetBaseY
 * follows the lane as it is now and falls back, with an error logged, when a lane locator has been
 * destroyed.
 */
#include "game/battle/units/enemy/EnemyInitParam.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {

EnemyInitParam::EnemyInitParam(int enemyId, std::string assetLabel, float scale, int hp, int power,
                               EnemyMovementType movementType, engine::RectTransform* parent,
                               engine::RectTransform* startLocator, engine::RectTransform* endLocator,
                               engine::RectTransform* laneTop, engine::RectTransform* laneBottom,
                               float positionYRate)
    : enemyId_(enemyId), assetLabel_(std::move(assetLabel)), scale_(scale), hp_(hp), power_(power),
      movementType_(movementType), parent_(parent), startLocator_(startLocator), endLocator_(endLocator),
      laneTop_(laneTop), laneBottom_(laneBottom), positionYRate_(positionYRate) {}

float EnemyInitParam::GetBaseY() const {
    const engine::RectTransform* top = laneTop_.Get();
    const engine::RectTransform* bottom = laneBottom_.Get();
    if (top != nullptr && bottom != nullptr) {
        const float topY = top->LocalPosition().y;
        // Top at y 100, bottom at -60 and a rate of 0.25 give 100 + 0.25 x (-160) = 60. A rate
        // above 1 lands below the bottom, as nothing clamps it.
        return topY + positionYRate_ * (bottom->LocalPosition().y - topY);
    }
    // The canvas has lost a lane locator: stand the enemy on what is left so it still shows.
    const engine::RectTransform* remaining = top != nullptr ? top : bottom;
    // The rate plays no part here: one locator alone gives no band to measure it in.
    const float y = remaining != nullptr ? remaining->LocalPosition().y : 0.0f;
    engine::Log::Error(fmt::format("EnemyInitParam.GetBaseY: enemy {} lost its lane {}; it stands at y {}",
                                   enemyId_, remaining == nullptr ? "locators" : "top or bottom", y));
    return y;
}

} // namespace Orrin::Game::Quillon::Battle

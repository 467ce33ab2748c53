/*
 * Fills the immutable params for the two kinds of battle card. Each maker creates the object
 * through a non-const pointer, sets its fields and hands it back as a pointer to const, so nothing
 * changes it after it is shared. Fields a maker does not set keep their header defaults.
 */
#include "game/battle/flow/card/BattleCardInitParam.h"

#include <utility>

namespace Orrin::Game::Quillon::Battle {

std::shared_ptr<const BattleCardInitParam>
BattleCardInitParam::ForDeck(std::shared_ptr<const Game::CardData> data, int index, int maxCardCount,
                             bool isFrontFace, BattleLocators locators) {
    // make_shared cannot reach the private constructor.
    std::shared_ptr<BattleCardInitParam> param(new BattleCardInitParam());
    param->data_ = std::move(data);
    param->index_ = index;
    param->maxCardCount_ = maxCardCount;
    param->isFrontFace_ = isFrontFace;
    param->locators_ = std::move(locators);
    return param;
}

std::shared_ptr<const BattleCardInitParam>
BattleCardInitParam::ForPicked(std::shared_ptr<const Game::CardData> data, int index, bool isFrontFace,
                               BattleLocators locators, engine::Vector3 initPosition,
                               engine::Vector3 localScale) {
    std::shared_ptr<BattleCardInitParam> param(new BattleCardInitParam());
    param->data_ = std::move(data);
    param->index_ = index;
    param->isFrontFace_ = isFrontFace;
    param->locators_ = std::move(locators);
    param->initPosition_ = initPosition;
    param->localScale_ = localScale;
    // Makes the presenter start the card from the world position and scale above instead of its
    // pile slot; a deck param leaves it false.
    param->hasInitPosition_ = true;
    return param;
}

} // namespace Orrin::Game::Quillon::Battle

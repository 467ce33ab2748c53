#pragma once
// What one battle card is made from: its card, its place in the deck pile, the deck size when it
// is placed, whether it starts face up, the lane's locators and, for a card picked between waves,
// the world position and scale it starts from. Immutable and shared
// (std::shared_ptr<const BattleCardInitParam>) by the flow, the factory and the card's child scope.
// Made only through the two named makers, one per kind of card.
#include <memory>

#include "engine/math/Vector3.h"
#include "game/battle/flow/card/BattleLocators.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {

class BattleCardInitParam {
public:
    // A card of the deck pile at `index` (0 = bottom) of `maxCardCount`; it starts at its pile place.
    static std::shared_ptr<const BattleCardInitParam> ForDeck(std::shared_ptr<const Game::CardData> data,
                                                              int index, int maxCardCount, bool isFrontFace,
                                                              BattleLocators locators);
    // A picked card: it starts at the world `initPosition` with `localScale`; MaxCardCount is 0
    // until the flow inserts it into the pile.
    static std::shared_ptr<const BattleCardInitParam>
    ForPicked(std::shared_ptr<const Game::CardData> data, int index, bool isFrontFace,
              BattleLocators locators, engine::Vector3 initPosition, engine::Vector3 localScale);

    // Never null for a card the factory makes (Create refuses a param without a card).
    const std::shared_ptr<const Game::CardData>& Data() const { return data_; }
    int Index() const { return index_; }
    int MaxCardCount() const { return maxCardCount_; }
    bool IsFrontFace() const { return isFrontFace_; }
    const BattleLocators& Locators() const { return locators_; }
    engine::Vector3 InitPosition() const { return initPosition_; }
    engine::Vector3 LocalScale() const { return localScale_; }
    bool HasInitPosition() const { return hasInitPosition_; }

private:
    BattleCardInitParam() = default;

    std::shared_ptr<const Game::CardData> data_;
    int index_ = 0;
    int maxCardCount_ = 0;
    bool isFrontFace_ = true;
    BattleLocators locators_;
    engine::Vector3 initPosition_{};
    engine::Vector3 localScale_{1.0f, 1.0f, 1.0f};
    bool hasInitPosition_ = false;
};

} // namespace Orrin::Game::Quillon::Battle

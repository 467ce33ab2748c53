#pragma once
// What one selectable card cell is made from: the card it first shows, its position in its window's
// list, the window's card root it is placed under, its local scale, and whether its keep mark
// follows its selection (the carry-over window's cells) or not (the card pickup's). Fixed at
// construction; the factory shares it with the cell's child scope. The parent belongs to the window
// and is held weakly: it reads null once destroyed.
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {

class SelectCardInitParam {
public:
    SelectCardInitParam(std::shared_ptr<const Game::CardData> cardData, int index, engine::Transform* parent,
                        engine::Vector3 scale, bool keepFollowsSelection)
        : cardData_(std::move(cardData)), index_(index), parent_(parent), scale_(scale),
          keepFollowsSelection_(keepFollowsSelection) {}

    // Null when the window found no card for an id; the factory refuses such a param.
    const std::shared_ptr<const Game::CardData>& CardData() const { return cardData_; }
    int Index() const { return index_; }
    engine::Transform* Parent() const { return parent_.Get(); }
    engine::Vector3 Scale() const { return scale_; }
    bool KeepFollowsSelection() const { return keepFollowsSelection_; }

private:
    std::shared_ptr<const Game::CardData> cardData_;
    int index_;
    engine::Ref<engine::Transform> parent_;
    engine::Vector3 scale_;
    bool keepFollowsSelection_;
};

} // namespace Orrin::Game::Quillon::Battle

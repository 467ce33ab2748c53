#pragma once
// What one merge card cell is made from: the card it first shows, its position among the list's
// cells at creation, the list's card root it is placed under and its local scale. Fixed at
// construction; the factory shares it with the cell's child scope. The parent belongs to the list's
// view and is held weakly: it reads null once destroyed.
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/master/CardData.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardInitParam {
public:
    MergeCardInitParam(std::shared_ptr<const Game::CardData> data, int index, engine::Transform* parent,
                       engine::Vector3 scale)
        : data_(std::move(data)), index_(index), parent_(parent), scale_(scale) {}

    // Null when the list found no card for an id; the factory refuses such a param.
    const std::shared_ptr<const Game::CardData>& Data() const { return data_; }
    int Index() const { return index_; }
    engine::Transform* Parent() const { return parent_.Get(); }
    engine::Vector3 Scale() const { return scale_; }

private:
    std::shared_ptr<const Game::CardData> data_;
    int index_;
    engine::Ref<engine::Transform> parent_;
    engine::Vector3 scale_;
};

} // namespace Orrin::Game::Quillon::Battle

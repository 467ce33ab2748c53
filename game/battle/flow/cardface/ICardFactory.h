#pragma once
// Makes card faces. Every card cell (battle card, selectable, display-only and merge cells) holds
// this interface, resolved from the battle scope, so their tests can give it a recording fake.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/battle/flow/cardface/CardInitParam.h"

namespace Orrin::Game::Quillon::Battle {

class CardState;

class ICardFactory {
public:
    virtual ~ICardFactory() = default;
    // Instantiates the face for the card's level, places it under param.Parent(), opens its child
    // scope (ended with the face's view) and answers the face's state; the view stays the face's
    // own. Faults with engine::Error when the face asset cannot load; OperationCanceled through `ct`.
    virtual engine::Task<std::shared_ptr<CardState>> Create(CardInitParam param,
                                                            engine::CancellationToken ct) = 0;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The six places of the card lane on the main canvas that a battle card moves between: the deck
// pile, the lane's start and end, the activate point, the graveyard pile and the waiting place of a
// picked card. The canvas owns them; a card holds them weakly and reads them within the frame.
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"

namespace Orrin::Game::Quillon::Battle {

struct BattleLocators {
    engine::Ref<engine::RectTransform> Deck;
    engine::Ref<engine::RectTransform> LaneStart;
    engine::Ref<engine::RectTransform> LaneEnd;
    engine::Ref<engine::RectTransform> Activate;
    engine::Ref<engine::RectTransform> Graveyard;
    engine::Ref<engine::RectTransform> NewCard;
};

} // namespace Orrin::Game::Quillon::Battle

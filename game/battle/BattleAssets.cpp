#include "game/battle/BattleAssets.h"

#include "game/battle/flow/card/BattleCardTemplate.h"
#include "game/battle/flow/cardface/CardTemplate.h"

namespace Orrin::Game::Quillon::Battle {

void RegisterBattleAssets() {
    CardTemplate::Register();
    BattleCardTemplate::Register();
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Forwards each request to a reactive member, so its subscribers, not this class, carry out the
 * scroll or background change.
 */
#include "game/battle/units/background/BattleBgState.h"

namespace Orrin::Game::Quillon::Battle {

void BattleBgState::StartScroll() {
    scrollStatus_.SetValue(BgScrollStatus::Scrolling);
}

void BattleBgState::ChangeBg(int bgId) {
    bgIdChanged_.OnNext(bgId);
}

void BattleBgState::Dispose() {
    scrollStatus_.Dispose();
    bgIdChanged_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Sends the destroy request and ends the flags, then the stream, whose end is what IsDisposed
 * reports.
 */
#include "game/battle/flow/cardface/CardState.h"

namespace Orrin::Game::Quillon::Battle {

void CardState::RequestDestroy() {
    destroyRequested_.OnNext(engine::Unit{});
}

void CardState::Dispose() {
    focus_.Dispose();
    sellingPriceVisible_.Dispose();
    keepVisible_.Dispose();
    destroyRequested_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

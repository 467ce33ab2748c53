/*
 * Moves cards between pile, lane and graveyard by adjusting counts, and sets the status when a
 * count reaches the total or a card leaves.
 */
#include "game/battle/flow/deck/BattleDeckState.h"

#include <algorithm>

namespace Orrin::Game::Quillon::Battle {

// The total goes up first, so the pile does not exceed it in between.
void BattleDeckState::AddCards(int n) {
    totalCount_.SetValue(totalCount_.Value() + n);
    inDeckCount_.SetValue(inDeckCount_.Value() + n);
}

void BattleDeckState::AddToGraveyard() {
    graveyardCount_.SetValue(std::max(graveyardCount_.Value() + 1, 0));
    if (graveyardCount_.Value() >= totalCount_.Value()) {
        status_.SetValue(DeckStatus::AllInGraveyard);
    }
}

// After AllInGraveyard the status stays put until the last card is back, so Tick sends nothing
// during the refill.
void BattleDeckState::ReturnOneToDeck() {
    graveyardCount_.SetValue(std::max(graveyardCount_.Value() - 1, 0));
    inDeckCount_.SetValue(std::max(inDeckCount_.Value() + 1, 0));
    if (inDeckCount_.Value() >= totalCount_.Value()) {
        status_.SetValue(DeckStatus::AllInDeck);
    }
}

int BattleDeckState::DispatchOne() {
    status_.SetValue(DeckStatus::Running);
    inDeckCount_.SetValue(std::max(inDeckCount_.Value() - 1, 0));
    return inDeckCount_.Value();
}

void BattleDeckState::Tick(float delta, const std::function<void()>& onDispatch,
                           const std::function<void(int)>& onDispatched) {
    const DeckStatus status = status_.Value();
    if (status == DeckStatus::Stopped || status == DeckStatus::AllInGraveyard || inDeckCount_.Value() == 0) {
        return;
    }
    if (dispatchTimer_ <= 0.0f) {
        return;
    }
    // With 0.05 left, a delta of 0.1 gives -0.05: one card goes and the timer restarts at the full
    // interval.
    dispatchTimer_ -= delta;
    if (dispatchTimer_ > 0.0f) {
        return;
    }
    if (onDispatch) {
        onDispatch();
    }
    const int remaining = DispatchOne();
    // With the pile empty the timer stays at 0 or less, so cards that return later wait until
    // SetDispatchTimer arms it again.
    if (remaining > 0) {
        dispatchTimer_ = settings_.NextCardInterval;
    }
    if (onDispatched) {
        onDispatched(remaining);
    }
}

void BattleDeckState::Dispose() {
    status_.Dispose();
    totalCount_.Dispose();
    inDeckCount_.Dispose();
    graveyardCount_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The books of the deck cycle: how many cards the deck has, how many wait in the pile and how many
// lie in the graveyard, the cycle's status, and the dispatch timer that sends the next card down
// the lane. One per battle scope, ticked by the battle flow with the deck clock's delta; the card
// presenters read Settings for their move durations. Dispose (idempotent) completes the four
// properties. Main thread only.
#include <functional>

#include "engine/reactive/ReactiveProperty.h"
#include "game/battle/flow/deck/DeckStatus.h"
#include "game/battle/flow/deck/DeckTimingSettings.h"

namespace Orrin::Game::Quillon::Battle {

class BattleDeckState {
public:
    BattleDeckState() = default;
    BattleDeckState(const BattleDeckState&) = delete;
    BattleDeckState& operator=(const BattleDeckState&) = delete;

    // A card on the lane counts in neither InDeckCount nor GraveyardCount; a card flying back
    // still counts in the graveyard until it lands. Neither count goes below 0.
    engine::ReactiveProperty<DeckStatus>& Status() { return status_; }
    const engine::ReactiveProperty<DeckStatus>& Status() const { return status_; }
    engine::ReactiveProperty<int>& TotalCount() { return totalCount_; }
    const engine::ReactiveProperty<int>& TotalCount() const { return totalCount_; }
    engine::ReactiveProperty<int>& InDeckCount() { return inDeckCount_; }
    const engine::ReactiveProperty<int>& InDeckCount() const { return inDeckCount_; }
    engine::ReactiveProperty<int>& GraveyardCount() { return graveyardCount_; }
    const engine::ReactiveProperty<int>& GraveyardCount() const { return graveyardCount_; }

    // Seconds until the next card leaves; 0 or less means disarmed. The battle flow arms it.
    float DispatchTimer() const { return dispatchTimer_; }
    void SetDispatchTimer(float seconds) { dispatchTimer_ = seconds; }

    // Always usable: DeckTimingSettings' defaults until set. A move already running keeps its
    // duration; the next dispatch and moves read the new values.
    const DeckTimingSettings& Settings() const { return settings_; }
    void SetSettings(const DeckTimingSettings& settings) { settings_ = settings; }

    // n new cards join the pile (and the deck); the status is left alone.
    void AddCards(int n);
    // One card reached the graveyard; the last one makes the status AllInGraveyard.
    void AddToGraveyard();
    // One card landed back in the pile; the last one makes the status AllInDeck.
    void ReturnOneToDeck();
    // One card leaves the pile: the status becomes Running. Answers the new InDeckCount.
    int DispatchOne();

    // Runs the dispatch timer by `delta` and sends at most one card: nothing while Stopped or
    // AllInGraveyard, with an empty pile or a disarmed timer. When the timer runs out,
    // `onDispatch` runs before the counts change, then one card leaves, the timer is re-armed with
    // NextCardInterval unless the pile is now empty (the overshoot is dropped), and
    // `onDispatched(n)` runs with the new InDeckCount, the list position of the card sent. Either
    // callback may be empty.
    void Tick(float delta, const std::function<void()>& onDispatch,
              const std::function<void(int)>& onDispatched);

    void Dispose();

private:
    engine::ReactiveProperty<DeckStatus> status_{DeckStatus::Stopped};
    engine::ReactiveProperty<int> totalCount_{0};
    engine::ReactiveProperty<int> inDeckCount_{0};
    engine::ReactiveProperty<int> graveyardCount_{0};
    float dispatchTimer_ = 0.0f;
    DeckTimingSettings settings_;
};

} // namespace Orrin::Game::Quillon::Battle

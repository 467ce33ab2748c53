#pragma once
// The player's money during the battle and the requests to show it: the amount itself, requests to
// show an amount (rolling or at once) and requests to fly a coin to the money box. The battle scope
// holds one for the whole battle; the money box presenter disposes it at the scope's end. The money
// lives only here between saves; every save copies it out.
#include "engine/math/Vector3.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/units/moneybox/MoneyDisplayMode.h"

namespace Orrin::Game::Quillon::Battle {

class MoneyBoxState {
public:
    // Show Amount, rolling to it or jumping to it.
    struct DisplayRequest {
        int Amount = 0;
        MoneyDisplayMode Mode = MoneyDisplayMode::CountUp;
        bool operator==(const DisplayRequest&) const = default;
    };
    // Fly a coin from the world position Position; when it arrives the box rolls to Amount.
    struct CoinShotRequest {
        int Amount = 0;
        engine::Vector3 Position;
        bool operator==(const CoinShotRequest&) const = default;
    };

    MoneyBoxState() = default;

    // Starts at 0; not clamped (the buy dialog keeps it from going below 0). A subscriber gets the
    // current value at once, then every change.
    engine::ReadOnlyReactiveProperty<int>& Money() const { return money_; }
    const engine::Subject<DisplayRequest>& DisplayUpdated() const { return displayUpdated_; }
    const engine::Subject<CoinShotRequest>& CoinShot() const { return coinShot_; }

    // Money += amount (negative spends); with `notify`, then asks to roll the display to the new
    // amount. A sum beyond the 32-bit range is logged and held at its limit.
    void Add(int amount, bool notify);
    // Money = amount, then asks to show it at once.
    void Set(int amount);
    // Asks for a coin from `worldPosition` carrying `amount`; the money itself is not touched.
    void ShootCoin(int amount, engine::Vector3 worldPosition);

    // Completes the property and both streams once; later calls do nothing. Writes after it are
    // stored and notify nobody.
    void Dispose();

private:
    engine::ReactiveProperty<int> money_{0};
    engine::Subject<DisplayRequest> displayUpdated_;
    engine::Subject<CoinShotRequest> coinShot_;
};

} // namespace Orrin::Game::Quillon::Battle

/*
 * Keeps the amount and publishes it, along with separate requests to display it or to fly a coin.
 * Add and Set store the money before they send a display request, so a subscriber that reads the
 * money while handling one finds the new value.
 */
#include "game/battle/units/moneybox/MoneyBoxState.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Orrin::Game::Quillon::Battle {

void MoneyBoxState::Add(int amount, bool notify) {
    // Summed in 64 bits because an int sum could overflow, which is undefined. 2147483600 + 100
    // gives 2147483700, above the highest 2147483647, so the money is held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(money_.Value()) + amount;
    constexpr std::int64_t Lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t Highest = std::numeric_limits<int>::max();
    int money = static_cast<int>(sum);
    if (sum < Lowest || sum > Highest) {
        money = static_cast<int>(sum < Lowest ? Lowest : Highest);
        // Logged before the store, so the message still shows the old money.
        engine::Log::Warning(
            fmt::format("MoneyBoxState.Add: {} + {} leaves the 32-bit range; the money is {}", money_.Value(),
                        amount, money));
    }
    money_.SetValue(money);
    if (notify) {
        displayUpdated_.OnNext(DisplayRequest{money_.Value(), MoneyDisplayMode::CountUp});
    }
}

void MoneyBoxState::Set(int amount) {
    money_.SetValue(amount);
    displayUpdated_.OnNext(DisplayRequest{amount, MoneyDisplayMode::Immediately});
}

void MoneyBoxState::ShootCoin(int amount, engine::Vector3 worldPosition) {
    coinShot_.OnNext(CoinShotRequest{amount, worldPosition});
}

void MoneyBoxState::Dispose() {
    money_.Dispose();
    displayUpdated_.Dispose();
    coinShot_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

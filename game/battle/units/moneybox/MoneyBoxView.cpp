/*
 * Drives the label from a rolling counter: SetMoney moves the target, OnUpdate advances the
 * counter each frame, and the subscription made in OnCreate writes each changed value to the
 * label. Coin flights are handed on to the shooting view.
 */
#include "game/battle/units/moneybox/MoneyBoxView.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/units/moneybox/MoneyShootingView.h"
#include "game/time/GameTime.h"

namespace Orrin::Game::Quillon::Battle {

void MoneyBoxView::SetFields(engine::ui::Text* moneyValueText, MoneyShootingView* shootingView,
                             engine::RectTransform* dropLine) {
    _moneyValueText = moneyValueText;
    _shootingView = shootingView;
    _dropLine = dropLine;
}

void MoneyBoxView::OnCreate() {
    counterSubscription_ =
        counter_.SubscribeValueChanged([this](std::int32_t value) { SetMoneyText(value); });
}

void MoneyBoxView::OnUpdate() {
    counter_.Tick(GameTime::DeltaTime());
}

void MoneyBoxView::SetMoney(int amount, bool countUp) {
    // The target is set first because Complete finishes the roll to whatever target the counter
    // holds.
    counter_.SetTarget(amount);
    if (!countUp) {
        counter_.Complete();
    }
}

void MoneyBoxView::StartShooting(engine::Vector3 worldPosition, std::function<void()> onReached) {
    MoneyShootingView* shooting = _shootingView.Get();
    if (!shooting) {
        engine::Log::Warning("the money box has no coin pool; the amount shows at once", this);
        if (onReached) {
            // Run here because no coin will arrive to do it; otherwise the counter would never
            // learn of this amount.
            onReached();
        }
        return;
    }
    // Without a drop line the coin drops back to where it started.
    const engine::RectTransform* dropLine = _dropLine.Get();
    const engine::Vector3 drop = dropLine ? dropLine->Position() : worldPosition;
    shooting->Shoot(worldPosition, drop, std::move(onReached));
}

void MoneyBoxView::SetMoneyText(int value) {
    if (engine::ui::Text* text = _moneyValueText.Get()) {
        // fmt::runtime moves the format check to run time, so a format that does not suit an int
        // throws here instead of failing to compile.
        text->SetText(fmt::format(fmt::runtime(MoneyTextFormat), value));
    }
}

} // namespace Orrin::Game::Quillon::Battle

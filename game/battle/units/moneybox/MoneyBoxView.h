#pragma once
// The money box of the heads-up canvas: a counter that rolls toward each amount it is given (or
// jumps to it) and shows it in its label, the coin pool, and the drop line whose height the coins
// bounce down to. The counter rolls on the engine's scaled frame time, so the battle speed applies.
// Everything it holds belongs to the scene (weak handles); MainCanvas holds the view.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "game/time/RollingCounter.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

class MoneyShootingView;

class MoneyBoxView final : public engine::Component {
public:
    static constexpr std::string_view MoneyTextFormat = "{}"; // takes the amount

    // Rolls toward `amount` from what it shows (countUp), or shows it at once.
    void SetMoney(int amount, bool countUp);
    // Flies a coin from `worldPosition` down to the drop line and on to the box; onReached runs when
    // a coin arrives (at once when there is no coin pool to fly it).
    void StartShooting(engine::Vector3 worldPosition, std::function<void()> onReached);

    int ShownMoney() const { return counter_.Value(); }
    engine::ui::Text* MoneyValueText() const { return _moneyValueText.Get(); }
    MoneyShootingView* ShootingView() const { return _shootingView.Get(); }
    engine::RectTransform* DropLine() const { return _dropLine.Get(); }

    // The template's fields.
    void SetFields(engine::ui::Text* moneyValueText, MoneyShootingView* shootingView,
                   engine::RectTransform* dropLine);

protected:
    void OnCreate() override; // starts showing the counter's values
    void OnUpdate() override; // rolls the counter

private:
    void SetMoneyText(int value);

    engine::Ref<engine::ui::Text> _moneyValueText;
    engine::Ref<MoneyShootingView> _shootingView;
    engine::Ref<engine::RectTransform> _dropLine;
    RollingCounter counter_;
    engine::Subscription counterSubscription_;
};

} // namespace Orrin::Game::Quillon::Battle

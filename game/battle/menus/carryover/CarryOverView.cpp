/*
 * Writes the window's localized labels, keeps the restart button in step with the kept count and
 * runs the stored restart action on a click. The click handler reads onRestart_ at the time of the
 * click, so Show may come before or after OnStart, and a later Show replaces the action without a
 * new subscription.
 */
#include "game/battle/menus/carryover/CarryOverView.h"

#include <fmt/format.h>

#include <utility>

#include "engine/reactive/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"
#include "game/battle/menus/hud/ButtonView.h"

namespace Orrin::Game::Quillon::Battle {

std::string CarryOverView::KeepCountText(int selected, int required) {
    return fmt::format("{} {} / {}", LocalizedText::Get(TextId::Keep), selected, required);
}

void CarryOverView::Show(std::function<void()> onRestart) {
    onRestart_ = std::move(onRestart);
    reveal_.Show(*this, nullptr);
}

void CarryOverView::SetCount(int selected, int required) {
    _texts.SetText(CarryOverTextSlot::KeepCount, KeepCountText(selected, required));
    if (ButtonView* button = _restartButton.Get()) {
        // Equality, not a minimum: with 3 required, 2 kept and 4 kept both switch the button off.
        button->SetInteractable(selected == required);
    }
}

void CarryOverView::SetFields(ButtonView* restartButton, engine::RectTransform* cardRoot,
                              const TextArray& texts) {
    _restartButton = restartButton;
    _cardRoot = cardRoot;
    _texts.Set(texts);
}

void CarryOverView::OnStart() {
    if (ButtonView* button = _restartButton.Get()) {
        // The handler captures this, so its subscription is tied to the component's lifetime.
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                if (onRestart_) {
                    onRestart_();
                }
            })
            .AddTo(*this);
        // A Show before this first frame has already written its count; that count stands.
        if (!reveal_.ShownBeforeStart()) {
            // Without a count yet, restart stays off until the first SetCount.
            button->SetInteractable(false);
        }
    }
    _texts.SetText(CarryOverTextSlot::HeaderTitle, LocalizedText::Get(TextId::CarryOver));
    _texts.SetText(CarryOverTextSlot::Button, LocalizedText::Get(TextId::Restart));
    reveal_.Start(*this);
}

} // namespace Orrin::Game::Quillon::Battle

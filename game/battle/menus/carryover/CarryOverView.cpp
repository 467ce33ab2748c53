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
    SetText(CarryOverTextSlot::KeepCount, KeepCountText(selected, required));
    if (ButtonView* button = _restartButton.Get()) {
        button->SetInteractable(selected == required);
    }
}

engine::ui::Text* CarryOverView::Text(CarryOverTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void CarryOverView::SetFields(ButtonView* restartButton, engine::RectTransform* cardRoot,
                              const TextArray& texts) {
    _restartButton = restartButton;
    _cardRoot = cardRoot;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
}

void CarryOverView::OnStart() {
    if (ButtonView* button = _restartButton.Get()) {
        button->OnClick()
            .Subscribe([this](const engine::Unit&) {
                if (onRestart_) {
                    onRestart_();
                }
            })
            .AddTo(*this);
        // A Show before this first frame has already written its count; that count stands.
        if (!reveal_.ShownBeforeStart()) {
            button->SetInteractable(false);
        }
    }
    SetText(CarryOverTextSlot::HeaderTitle, LocalizedText::Get(TextId::CarryOver));
    SetText(CarryOverTextSlot::Button, LocalizedText::Get(TextId::Restart));
    reveal_.Start(*this);
}

void CarryOverView::SetText(CarryOverTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

} // namespace Orrin::Game::Quillon::Battle

#include "game/battle/flow/speed/BattleSpeedView.h"

#include <fmt/format.h>

#include "engine/reactive/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
constexpr std::string_view SpeedFormat = "x{:g}";
}

void BattleSpeedView::SetSpeed(float speed) {
    if (engine::ui::Text* text = _speedText.Get()) {
        text->SetText(fmt::format(SpeedFormat, speed));
    }
}

void BattleSpeedView::SetFields(engine::ui::Button& button, engine::ui::Text& speedText) {
    _button = button;
    _speedText = speedText;
    // The action is read at each click, so the presenter may set it after the fields.
    buttonClicks_ = button.OnClickAsObservable().Subscribe([this](const engine::Unit&) {
        if (_onClicked) {
            _onClicked();
        }
    });
}

void BattleSpeedView::OnDestroy() {
    buttonClicks_.Dispose();
    _onClicked = nullptr;
}

} // namespace Orrin::Game::Quillon::Battle

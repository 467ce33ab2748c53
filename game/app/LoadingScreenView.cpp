/*
 * Writes the loading screen's labels by slot and switches its object on and off. Writes check both
 * the slot and the label's handle, so a short array or a vanished label costs only that text. The
 * version is written once, in OnStart, so SetTexts has to run before it.
 */
#include "game/app/LoadingScreenView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {

std::string LoadingScreenView::VersionText() {
    // The build's one version, which the shipped project settings repeat.
    return std::string(VersionPrefix) + QUILLON_VERSION;
}

void LoadingScreenView::SetTexts(const std::vector<engine::ui::Text*>& texts) {
    _texts.clear();
    for (engine::ui::Text* text : texts) {
        _texts.emplace_back(text);
    }
}

void LoadingScreenView::Show() {
    GetSceneObject().SetActive(true);
}

void LoadingScreenView::Hide() {
    GetSceneObject().SetActive(false);
}

void LoadingScreenView::ShowDataDamaged() {
    // Show and Hide restore neither this text nor the font size below, so the message stays on
    // later showings.
    SetText(LoadingTextSlot::Loading, std::string(DataDamagedText));
    const auto index = static_cast<std::size_t>(LoadingTextSlot::Loading);
    if (index < _texts.size()) {
        if (engine::ui::Text* label = _texts[index].Get()) {
            // Two lines in the loading label's band, narrower than its one word.
            label->SetFontSize(DataDamagedFontSize);
        }
    }
    // Reached even without a usable label, so the screen still appears.
    Show();
}

void LoadingScreenView::OnStart() {
    SetText(LoadingTextSlot::AppVersion, VersionText());
}

void LoadingScreenView::SetText(LoadingTextSlot slot, const std::string& text) {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= _texts.size()) {
        return;
    }
    if (engine::ui::Text* label = _texts[index].Get()) {
        label->SetText(text);
    }
}

} // namespace Orrin::Game::Quillon::Battle

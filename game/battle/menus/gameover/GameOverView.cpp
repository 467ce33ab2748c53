#include "game/battle/menus/gameover/GameOverView.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"

namespace Orrin::Game::Quillon::Battle {

void GameOverView::SetActive(bool active) {
    if (!HasStarted()) {
        shownBeforeStart_ = active;
    }
    GetSceneObject().SetActive(active);
}

void GameOverView::SetText(GameOverTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

engine::ui::Text* GameOverView::Text(GameOverTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void GameOverView::SetFields(const TextArray& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
}

void GameOverView::OnStart() {
    // A game over that came before this first frame stands: hiding now would swallow the panel.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
    SetText(GameOverTextSlot::GameOver, LocalizedText::Get(TextId::GameOver));
}

} // namespace Orrin::Game::Quillon::Battle

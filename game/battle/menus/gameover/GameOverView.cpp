/*
 * Shows and hides the game-over panel by switching its own object, and plays a scale-in when a
 * started, inactive panel is opened. SetActive may come before OnStart, so it leaves a flag that
 * OnStart reads to decide whether to hide. Both entrance tweens are linked to the view, and
 * missing parts are skipped.
 */
#include "game/battle/menus/gameover/GameOverView.h"

#include <utility>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UpdateType.h"
#include "engine/ui/Text.h"
#include "game/app/LocalizedText.h"

namespace Orrin::Game::Quillon::Battle {

void GameOverView::SetActive(bool active) {
    // The last call before the start wins: a show followed by a hide leaves false, so OnStart
    // still hides the panel.
    if (!HasStarted()) {
        shownBeforeStart_ = active;
    }
    // Read before the switch below, after which the object would already count as active. Showing
    // an open panel again therefore does not replay the entrance.
    const bool opening = active && HasStarted() && !GetSceneObject().ActiveSelf();
    GetSceneObject().SetActive(active);
    if (opening) {
        PlayEntrance();
    }
}

void GameOverView::PlayEntrance() {
    using engine::Tweens::KillAll;
    using engine::Tweens::ScaleTo;
    const engine::Vector3 one{1.0f, 1.0f, 1.0f};
    if (engine::RectTransform* band = band_.Get()) {
        // Old tweens end before the start scale is set, so none can overwrite it; the ribbon then
        // grows from 0.05 to full height at constant width.
        KillAll(*band, true);
        band->SetLocalScale(BandStartScale);
        ScaleTo(*band, one, EntranceSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(engine::UpdateType::Unscaled)
            .SetLink(*this);
    }
    if (engine::RectTransform* emblem = emblem_.Get()) {
        KillAll(*emblem, true);
        emblem->SetLocalScale(EmblemStartScale);
        ScaleTo(*emblem, one, EntranceSeconds)
            .SetEase(engine::Ease::OutCubic)
            .SetUpdate(engine::UpdateType::Unscaled)
            .SetLink(*this);
    }
}

void GameOverView::SetText(GameOverTextSlot slot, std::string text) {
    if (engine::ui::Text* label = Text(slot)) {
        label->SetText(std::move(text));
    }
}

engine::ui::Text* GameOverView::Text(GameOverTextSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // A negative slot turns into a huge unsigned index, so this one comparison rejects both ends
    // of the range.
    return index < _texts.size() ? _texts[index].Get() : nullptr;
}

void GameOverView::SetFields(const TextArray& texts, engine::RectTransform* band,
                             engine::RectTransform* emblem) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        _texts[i] = texts[i];
    }
    band_ = band;
    emblem_ = emblem;
}

void GameOverView::OnStart() {
    // A game over that came before this first frame stands: hiding now would swallow the panel.
    if (!shownBeforeStart_) {
        GetSceneObject().SetActive(false);
    }
    SetText(GameOverTextSlot::GameOver, LocalizedText::Get(TextId::GameOver));
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Passes the title on to its label; without a label the text is dropped, not kept for one set
 * later.
 */
#include "game/battle/menus/hud/BattleTitleView.h"

#include "engine/ui/Text.h"

namespace Orrin::Game::Quillon::Battle {

void BattleTitleView::SetTitle(std::string text) {
    if (engine::ui::Text* label = _nameText.Get()) {
        label->SetText(std::move(text));
    }
}

void BattleTitleView::SetFields(engine::ui::Text* nameText) {
    _nameText = nameText;
}

} // namespace Orrin::Game::Quillon::Battle

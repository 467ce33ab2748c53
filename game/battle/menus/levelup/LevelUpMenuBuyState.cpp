#include "game/battle/menus/levelup/LevelUpMenuBuyState.h"

#include <utility>

namespace Orrin::Game::Quillon::Battle {

void LevelUpMenuBuyState::Show(PlayerStatusType kind, int level, std::string title, std::string explanation,
                               std::string iconAddress, std::string beforeText, std::string afterText,
                               int price) {
    kind_ = kind;
    title_ = std::move(title);
    explanation_ = std::move(explanation);
    iconAddress_ = std::move(iconAddress);
    beforeText_ = std::move(beforeText);
    afterText_ = std::move(afterText);
    level_ = level;
    price_ = price;
    mode_.SetValue(LevelUpMenuBuyDisplayMode::Show);
}

void LevelUpMenuBuyState::Buy() {
    // The menu applies the level while Bought is emitted, so the dialog closes on the new level.
    bought_.OnNext(kind_);
    mode_.SetValue(LevelUpMenuBuyDisplayMode::Hide);
}

void LevelUpMenuBuyState::Dispose() {
    mode_.Dispose();
    bought_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

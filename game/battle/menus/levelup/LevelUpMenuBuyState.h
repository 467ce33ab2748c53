#pragma once
// The upgrade the level-up buy dialog offers now, and whether the dialog is open. One instance in the
// battle scope: the level-up menu fills it and opens the dialog (Show), the dialog's presenter shows
// what it holds and closes it (Mode = Hide) or buys (Buy), and the menu applies each bought kind from
// Bought. The dialog's presenter disposes it at the scope's end; Dispose is idempotent.
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/menus/levelup/LevelUpMenuBuyDisplayMode.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuBuyState {
public:
    LevelUpMenuBuyState() = default;

    // Starts at Hide. A subscriber gets the current value at once, then every change; writing the
    // value it holds notifies nobody. The close button writes Hide here.
    engine::ReactiveProperty<LevelUpMenuBuyDisplayMode>& Mode() { return mode_; }
    engine::ReadOnlyReactiveProperty<LevelUpMenuBuyDisplayMode>& Mode() const { return mode_; }
    // The kind of each purchase, emitted by Buy before the dialog closes.
    const engine::Subject<PlayerStatusType>& Bought() const { return bought_; }

    // The offer last stored by Show (Hp, level 0, empty texts and price 0 before the first).
    PlayerStatusType Kind() const { return kind_; }
    const std::string& Title() const { return title_; }
    const std::string& Explanation() const { return explanation_; }
    const std::string& IconAddress() const { return iconAddress_; }
    const std::string& BeforeText() const { return beforeText_; }
    const std::string& AfterText() const { return afterText_; }
    int Level() const { return level_; }
    int Price() const { return price_; }

    // Stores the eight values, then Mode = Show. While the dialog is open the new offer is stored
    // but nobody hears of it (Mode does not change).
    void Show(PlayerStatusType kind, int level, std::string title, std::string explanation,
              std::string iconAddress, std::string beforeText, std::string afterText, int price);
    // Emits the stored kind on Bought, then Mode = Hide. The price is not checked here: the dialog
    // keeps an unaffordable offer from being bought.
    void Buy();

    // Completes Mode and Bought once; later calls do nothing. After it Buy emits nothing.
    void Dispose();

private:
    engine::ReactiveProperty<LevelUpMenuBuyDisplayMode> mode_{LevelUpMenuBuyDisplayMode::Hide};
    engine::Subject<PlayerStatusType> bought_;
    PlayerStatusType kind_ = PlayerStatusType::Hp;
    std::string title_;
    std::string explanation_;
    std::string iconAddress_;
    std::string beforeText_;
    std::string afterText_;
    int level_ = 0;
    int price_ = 0;
};

} // namespace Orrin::Game::Quillon::Battle

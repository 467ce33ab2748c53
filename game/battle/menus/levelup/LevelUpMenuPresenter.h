#pragma once
// The level-up shop's logic. It opens and closes the menu view from LevelUpMenuState's Mode (the
// initial value ignored), creates the three rows at the first opening, shows each row's current
// value from PlayerStatusState, opens the buy dialog for a row's next level, and applies each
// bought level: a bought kind goes to NotifyLevelUp, and each LevelUp request (subscribed at
// construction, so before the battle flow's own handler) sets the level and value of the master
// row of that ID. A row at its top level, or whose next level has no price, offers nothing.
// One per battle scope, made by the canvas's injection; Dispose (idempotent) cancels a running
// opening, ends the subscriptions and disposes the menu state. Member coroutines pin it.
#include <array>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/app/TextId.h"
#include "game/battle/menus/levelup/ILevelUpMenuItemFactory.h"
#include "game/battle/menus/levelup/LevelUpMenuDisplayMode.h"
#include "game/master/BattleConstants.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuView;
class LevelUpMenuState;
class LevelUpMenuBuyState;
class PlayerStatusState;

class LevelUpMenuPresenter final : public engine::Object {
public:
    // One entry per row; the row's index is its kind's value.
    struct Entry {
        PlayerStatusType Kind;
        std::string_view IconAddress;
        TextId Title;
        TextId Explanation;
    };
    static const std::array<Entry, 3> Entries;

    // The value texts: maximum HP and cards kept take a whole number, the card speed a float.
    static constexpr std::string_view HpCurrentFormat = "{} HP";
    static constexpr std::string_view HpNextFormat = "{} HP";
    static constexpr std::string_view DeckCurrentFormat = "x{:.2f}";
    static constexpr std::string_view DeckNextFormat = "x{:.2f}";
    static constexpr std::string_view CarryOverCurrentFormat = "Keep {}";
    static constexpr std::string_view CarryOverNextFormat = "Keep {}";
    // Shown for a level whose master row is missing.
    static constexpr std::string_view MissingValueText = "-";

    // A kind's level, its value now and at the next level, and the next level's price; at the top
    // level (or when the next row has a negative price) the next text is the current one and the
    // price -1.
    struct Status {
        int Level = 0;
        std::string CurrentText;
        std::string NextText;
        int Price = -1;
    };

    using InjectDeps = engine::di::Deps<LevelUpMenuView, LevelUpMenuState, ILevelUpMenuItemFactory,
                                        LevelUpMenuBuyState, PlayerStatusState>;
    // The scope holds the states and the factory for longer than this presenter lives; the view
    // is the scene's and is read through a weak handle.
    LevelUpMenuPresenter(LevelUpMenuView& view, LevelUpMenuState& state, ILevelUpMenuItemFactory& itemFactory,
                         LevelUpMenuBuyState& buyState, PlayerStatusState& playerStatus);

    Status GetStatus(PlayerStatusType kind) const;
    // True once the first opening has made (or tried to make) the rows.
    bool HasItems() const { return itemsReady_; }
    // The row of that index as created; empty when it was not (yet) made.
    const ILevelUpMenuItemFactory::Created& Item(int index) const;

    void Dispose();

private:
    void OnModeChanged(LevelUpMenuDisplayMode mode);
    engine::Task<void> OpenAsync(engine::CancellationToken ct);
    engine::Task<void> CreateItemsAsync(engine::CancellationToken ct);
    void SubscribeValues();
    void RefreshItem(PlayerStatusType kind);
    void OpenBuyDialog(int index);
    void ApplyLevelUp(PlayerStatusType kind, int newLevel);

    engine::Ref<LevelUpMenuView> view_;
    LevelUpMenuState& state_;
    ILevelUpMenuItemFactory& itemFactory_;
    LevelUpMenuBuyState& buyState_;
    PlayerStatusState& playerStatus_;
    std::array<ILevelUpMenuItemFactory::Created, 3> items_;
    bool itemsRequested_ = false;
    bool itemsReady_ = false;
    bool disposed_ = false;
    engine::CancellationTokenSource cancellation_;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle
